#pragma once

#include <optional>

#include "rig/params/joints.hpp"

// How each head is put together. Places are in the head group unless said otherwise.

namespace jumblix {

/// Where the face skin is placed. Hair is placed relative to it.
constexpr RigPoint faceAnchor(CharID id, Posture posture) {
  constexpr PerCharacter<RigPoint> front{
      {{0, -118}, {0, -170}, {0, -210}, {0, -180}, {0, -173}, {0, -190}}};
  constexpr PerCharacter<RigPoint> side{
      {{0, -118}, {0, -110}, {0, -120}, {-10, -107}, {0, -113}, {0, -114}}};
  return (posture == Posture::front ? front : side)[charIndex(id)];
}

struct HairParams {
  bool hasBack = false;
  bool hasFront = false;
  bool frontBySize = false;  ///< "s_hair_front" to "l_hair_front" stand in for "hair_front".
  PerSize<std::optional<RigPoint>> frontAt{};  ///< Overrides the place in the appearance data.
};

constexpr HairParams hairParams(CharID id, Posture posture) {
  const bool side = posture == Posture::side;
  switch (id) {
    case CharID::char1: return {.hasBack = true, .hasFront = true};
    case CharID::char2: return {.hasFront = true, .frontBySize = side};
    case CharID::char7:
      if (!side) return {.hasFront = true};
      return {.hasFront = true,
              .frontAt = {std::nullopt, RigPoint{-28, -184}, RigPoint{-38, -190}}};
    default: return {};
  }
}

struct EyeParams {
  RigPoint iris;  ///< From the face's own place.
  double irisW;
  double eyeWhiteRadius;   ///< How far the iris may wander.
  RigPoint hiderOffset{};  ///< Of the white disc that a small face draws behind the iris.
};

/// Heights from the floor, by which the kitchen feeds the front view.
struct FeedingParams {
  double mouthY;
  std::optional<double> drinkY{};
  std::optional<double> drinkRadius{};
};

struct FaceParams {
  RigPoint at;  ///< Of the expression sprite and the eye layer.
  EyeParams right;
  EyeParams left;
  double hiderScale = 1;
  std::optional<FeedingParams> feeding{};
};

// clang-format off
inline constexpr PerCharacter<FaceParams> frontFaces{{
  {{0, -118}, {{-108,  -24}, 49, 19, {0, -5}}, {{118,  -24}, 49, 19, {0, -5}}, 1,   {{-1820, -1798}}},
  {{0, -170}, {{-102,  -79}, 49, 18, {0, -5}}, {{102,  -79}, 49, 18, {0, -5}}, 1,   FeedingParams{-1930}},
  {{0,  -95}, {{ -24, -111}, 18, 10},          {{ 45, -114}, 28, 12},          1.4, {{-1790, -1590, 250}}},
  {{0, -135}, {{ -41, -137}, 20, 10},          {{ 39, -137}, 20, 10},          1.2, {{-1945, -1875}}},
  {{0, -148}, {{-109,  -73}, 49, 18},          {{102,  -73}, 49, 18},          1,   {{-1878, -1838}}},
  {{0, -134}, {{ -75,  -90}, 28, 13},          {{ 69,  -90}, 28, 13, {-3, 0}}, 1.2, FeedingParams{-1914}},
}};

inline constexpr PerCharacter<FaceParams> sideFaces{{
  {{ 0, -106}, {{  0, -16}, 28, 12, {5, 0}}, {{102, -18}, 22, 9, {5, 0}}},
  {{ 0, -110}, {{-20, -42}, 28, 11, {5, 0}}, {{ 89, -42}, 24, 8, {5, 0}}},
  {{45,  -50}, {{  7, -65}, 15,  8, {4, 0}}, {{ 50, -67}, 15, 8, {4, 0}}, 1.2},
  {{15,  -79}, {{ 13, -82}, 16,  8, {8, 0}}, {{ 61, -82}, 11, 5, {3, 0}}, 0.87},
  {{12,  -83}, {{-12, -60}, 28, 11, {5, 0}}, {{ 90, -60}, 24, 9, {5, 0}}},
  {{50,  -84}, {{-50, -66}, 18,  9, {6, 0}}, {{ 35, -64}, 15, 7, {3, 0}}, 0.92},
}};
// clang-format on

/// `size` is the body's size at the moment the face is made.
constexpr FaceParams faceParams(CharID id, Posture posture, SizeClass size = SizeClass::small) {
  if (posture == Posture::front) return frontFaces[charIndex(id)];
  FaceParams params = sideFaces[charIndex(id)];
  if (id == CharID::char7 && size == SizeClass::large) params.at.x = 4;
  return params;
}

}  // namespace jumblix

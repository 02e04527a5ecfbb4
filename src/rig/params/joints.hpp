#pragma once

#include "characters/ids.hpp"

// Where the groups of a view rest. The rig is built on these numbers and the characters' art is
// drawn on them, so the headers of this folder include nothing but the standard library and
// characters/ids.hpp.

namespace jumblix {

/// A place in the parent group, in content units; y grows downwards.
struct RigPoint {
  double x = 0;
  double y = 0;
};

/// The size of the side view's art beside the front view's.
inline constexpr double sideCharRatio = 0.6;

constexpr double charRatio(Posture posture) {
  return posture == Posture::front ? 1 : sideCharRatio;
}

/// What all characters share, measured from the floor between the feet.
struct HipJoints {
  RigPoint legRight;
  RigPoint legLeft;
  double bodyGrOutY;
};

constexpr HipJoints hipJoints(Posture posture) {
  return posture == Posture::front ? HipJoints{{-100, -1053}, {100, -1053}, -1053}
                                   : HipJoints{{-7, -620}, {52, -652}, -628};
}

/// The side view's neck patch, until the skin data gives it a height of its own.
inline constexpr double neckPatchWidth = 200;
inline constexpr double neckPatchHeight = 5;

struct BodyPartsPos {
  double headNeckGrY;
  double headGrY;
  double bodyGrY;
  RigPoint armRight;
  RigPoint armLeft;
  double armBotY;  ///< Of both lower arms.
  /// The hands are named after their side of the screen: handLeft is on the right arm.
  RigPoint handLeft;
  RigPoint handRight;
  RigPoint legBRight;
  RigPoint legBLeft;
  double footY;  ///< Of both feet.
  bool needsNeckPatch = false;
  bool headFrontMost = false;
};

// clang-format off
inline constexpr PerCharacter<BodyPartsPos> frontBodyParts{{
  // neck head  body  armRight      armLeft      armBot handLeft  handRight legBRight legBLeft  foot
  {-432, -290, -125, {-115, -400}, {115, -400}, 356,  { 0, 255}, {0, 255}, {0, 495}, {0, 495}, 444},
  {-492, -210, -125, {-206, -478}, {206, -478}, 356,  {-8, 255}, {8, 255}, {0, 495}, {0, 495}, 444},
  {-450, -115, -125, {-195, -510}, {195, -510}, 320,  { 0, 285}, {0, 285}, {0, 505}, {0, 505}, 444,
   /*needsNeckPatch=*/false, /*headFrontMost=*/true},
  {-515, -235, -125, {-196, -478}, {196, -478}, 348,  { 0, 255}, {0, 255}, {0, 495}, {0, 495}, 444},
  {-432, -225, -125, {-115, -390}, {115, -390}, 356,  { 0, 255}, {0, 255}, {0, 503}, {0, 503}, 444},
  {-488, -245, -125, {-168, -520}, {168, -520}, 356,  { 0, 255}, {0, 255}, {0, 495}, {0, 495}, 444},
}};

inline constexpr PerCharacter<BodyPartsPos> sideBodyParts{{
  // neck   head  body armRight      armLeft      armBot handLeft  handRight legBRight   legBLeft    foot
  {-256,   -122, -86, { -88, -210}, { 60, -231}, 213.6, {0, 153}, {0, 153}, {-14, 297}, { 16, 297}, 248},
  {-270,   -122, -86, {-111, -277}, {101, -277}, 214,   {0, 153}, {0, 153}, {-34, 297}, { -4, 297}, 248,
   /*needsNeckPatch=*/true},
  {-270,    -60, -86, {-110, -270}, {125, -270}, 190,   {0, 171}, {0, 171}, {-34, 300}, { -4, 300}, 248,
   /*needsNeckPatch=*/false, /*headFrontMost=*/true},
  {-300,   -140, -86, { -90, -280}, { 90, -280}, 207,   {0, 153}, {0, 153}, {-34, 297}, { -4, 297}, 248,
   /*needsNeckPatch=*/true},
  {-256,   -122, -86, { -90, -220}, { 60, -241}, 213.6, {0, 153}, {0, 153}, {-26, 297}, {-10, 297}, 248},
  {-292.8, -147, -86, { -75, -280}, { 82, -295}, 213.6, {0, 153}, {0, 153}, {-14, 297}, {  0, 297}, 248,
   /*needsNeckPatch=*/true},
}};
// clang-format on

constexpr const BodyPartsPos& getBodyPartsPos(CharID id, Posture posture) {
  return (posture == Posture::front ? frontBodyParts : sideBodyParts)[charIndex(id)];
}

/// The least angle, in degrees, at which the front view holds its arms away from the body.
constexpr std::optional<double> armRestAngle(CharID id, SizeClass size) {
  constexpr PerCharacter<PerSize<std::optional<double>>> angles{{
      {std::nullopt, 22, 35},
      {8, 22, 35},
      {23, 35, 40},
      {15, 22, 35},
      {std::nullopt, 22, 35},
      {8, 22, 35},
  }};
  return angles[charIndex(id)][sizeIndex(size)];
}

}  // namespace jumblix

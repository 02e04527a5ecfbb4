#pragma once

#include <cstdint>

#include "rig/params/head.hpp"

// What the painters of heads and of expressions agree on. A head has skin, ears, nose, muzzle and
// hair; an expression adds eyes, lids, brows, mouth, teeth and cheeks. Places are in the head
// group, in the view's own units, and hold for every body size.

namespace jumblix::content {

struct HeadGeometry {
  double centerX;
  double halfWidth;  ///< At the cheeks of the small size, without ears.
  double top;        ///< Of the skull.
  double chin;
  double eyeRadiusR;  ///< Of the whites, which are centred on eyeCenter().
  double eyeRadiusL;
  RigPoint nose;
  RigPoint mouth;         ///< The middle of the closed mouth.
  double mouthHalfWidth;  ///< Of a broad smile.
  double mouthDrop;       ///< How far below `mouth` the widest gape may reach.
  RigPoint cheekR;
  RigPoint cheekL;
};

// clang-format off
inline constexpr PerCharacter<HeadGeometry> frontHeads{{
  // x  half top   chin eyes    nose        mouth       half drop cheeks
  { 4,  232, -385, 135, 44, 44, { 5,  -58}, { 5,   10},  86, 92,  {-150,  -40}, {160,  -40}},
  { 0,  224, -480,  48, 44, 44, { 0, -168}, { 0,  -98},  88, 100, {-146, -146}, {146, -146}},
  { 8,  250, -345, 118, 24, 31, { 8, -128}, { 8,  -42}, 172, 112, {-190,  -85}, {206,  -85}},
  { 0,  200, -430,  85, 26, 26, { 0, -165}, { 0,  -72},  98, 108, {-126, -160}, {126, -160}},
  {-3,  232, -450,  62, 44, 44, {-3, -142}, {-3,  -76},  88, 98,  {-156, -120}, {150, -120}},
  {-3,  245, -390,  78, 32, 32, {-3, -138}, {-3,  -70},  78, 96,  {-160, -140}, {154, -140}},
}};

// Three-quarter views: the right eye is the near one.
inline constexpr PerCharacter<HeadGeometry> sideHeads{{
  { 6,  144, -268,  44, 26, 21, { 68,  -73}, { 54, -32},  46, 52, {-34, -62}, {122, -66}},
  {-6,  141, -292,  28, 26, 21, { 54, -103}, { 40, -61},  47, 56, {-52, -90}, {108, -94}},
  {30,  135, -205,  62, 18, 17, {232,  -84}, {140, -22},  98, 50, { 14, -56}, { 14, -56}},
  {10,  122, -256,  42, 18, 13, {152, -104}, { 92, -48},  54, 56, {-4,  -86}, { -4, -86}},
  { 8,  143, -282,  32, 26, 22, { 70,  -96}, { 56, -55},  47, 56, {-34, -82}, {122, -86}},
  { 2,  148, -248,  34, 20, 16, { 64,  -99}, { 58, -58},  43, 54, {-48, -98}, {124, -102}},
}};
// clang-format on

constexpr const HeadGeometry& headGeometry(CharID id, Posture posture) {
  return (posture == Posture::front ? frontHeads : sideHeads)[charIndex(id)];
}

constexpr RigPoint eyeCenter(const FaceParams& face, const EyeParams& eye) {
  return {face.at.x + eye.iris.x, face.at.y + eye.iris.y};
}

/// As 0xRRGGBB. The children's skin is white, since the game tints it.
struct HeadColors {
  std::uint32_t skin;
  std::uint32_t aroundEyeL;  ///< The dog has a patch there.
  std::uint32_t muzzle;      ///< What the mouth lies on.
  std::uint32_t hair;        ///< Also an animal's ears or markings.
  std::uint32_t brow;
};

constexpr HeadColors headColors(CharID id) {
  constexpr PerCharacter<HeadColors> colors{{
      {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xE8642C, 0xA8401C},
      {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0x2E2639, 0x2E2639},
      {0x3C9464, 0x3C9464, 0x5DB578, 0xFF9F43, 0x245C42},
      {0xFAF3E8, 0xD9974A, 0xFFFFFF, 0x8A5A3B, 0x6B4430},
      {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0x4E2E2A, 0x3F2422},
      {0xAD937C, 0xAD937C, 0xF8EBDA, 0x806656, 0x5C463E},
  }};
  return colors[charIndex(id)];
}

}  // namespace jumblix::content

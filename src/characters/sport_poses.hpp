#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "characters/ids.hpp"
#include "platform/core/geometry.hpp"

// The characters differ in build, so each needs small corrections to sit on a bike or hang from a
// bar. What a table leaves out has the default that is given here.

namespace jumblix {

/// Offsets are from the limb's neutral place. What is absent is left alone.
struct LimbPose {
  std::optional<double> x;
  std::optional<double> y;
  std::optional<double> botY;
  std::optional<double> rot;
  std::optional<double> botRot;
  // For arms only.
  std::optional<double> ySc;
  bool hide = false;
  bool hideBot = false;
  bool hideHand = false;
  bool flipHand = false;
};

/// What the sport kit applies to the active view, in this order, once the sport has been made.
/// The right limb is limb 1.
struct SportPose {
  LimbPose armL;
  LimbPose armR;
  LimbPose legL;
  LimbPose legR;
  std::optional<double> bodyGrOutRot;
  std::optional<double> bodyGrRot;
};

/// Changes nothing for a sport in which the character needs no correction.
SportPose sportPose(CharID id, std::string_view sportID);

struct DipsPose {
  double charOffY = 0;
  struct HandPatch {
    double rX = 0, rY = 0, rRot = 0, rSc = 1;
    double lX = 0, lY = 0, lRot = 0, lSc = 1;
    double fingersX = 0, fingersY = 0;
    bool lHide = false;
  } handPatch;
};
const DipsPose& dipsPose(CharID id);

struct PullupsPose {
  double charOffY = 0;
  double barY = 0;
  struct HandPatch {
    double rX = 245, lX = 245;
    double palmRY = 45, palmLY = 45;
    double lRot = -22;
  } handPatch;
};
const PullupsPose& pullupsPose(CharID id);

struct RingsPose {
  double charOffY = 0;
  double ringRx = 0, ringRy = 0, ringLx = 0, ringLy = 0;
  struct HandPatch {
    double rX = -45, rY = -1122, rRot = 0;
    double lX = 67, lY = -1112, lRot = 10;
    double fingersY = -1172;
    double sc = 1;
  } handPatch;
};
const RingsPose& ringsPose(CharID id);

/// Offsets of the dumbbells and of their hand patches.
struct ShoulderPressPose {
  double wY = 0;
  double rX = 0, lX = 0, palmY = 0, fingersY = 0;
};
ShoulderPressPose shoulderPressPose(CharID id);

/// Offsets of the boot clips: L is on limb 1's shoe, R on limb 2's.
struct SnowboardPose {
  double clipLx = 0, clipLy = 0, clipRx = 0, clipRy = 0;
};
SnowboardPose snowboardPose(CharID id);

inline constexpr std::array crankAngles{0, 45, 90, 135, 180, 200, 225, 250, 270, 315, 340};

/// A rotation for each of the crankAngles. Where there is none, the bike's own default serves.
using CrankRotations = std::array<std::optional<double>, crankAngles.size()>;

struct BikePosture {
  Point bikeOff;
  double patchSc = 1;
  CrankRotations legRRots, legRBotRots, footRRots;
  CrankRotations legLRots, legLBotRots, footLRots;
};
const BikePosture& bikePosture(CharID id);

}  // namespace jumblix

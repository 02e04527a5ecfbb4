#include "content/characters/body/figure.hpp"

#include "content/characters/head_geometry.hpp"

namespace jumblix::content {
namespace {

struct Girth {
  double shoulder, elbow, wrist, hip, knee, ankle;
};

constexpr PerSize<Girth> limbRadii{{
    {54, 44, 35, 73, 59, 43},
    {63, 52, 38, 92, 70, 45},
    {75, 62, 42, 116, 84, 47},
}};

struct Build {
  double bulk;  ///< Added to the radii of the upper limbs.
  PerSize<double> neck;
  PerSize<double> belly;
  double shoulderSlope;  ///< How far the collar lies above the shoulders.
};

constexpr PerCharacter<Build> builds{{
    {0, {55, 62, 71}, {156, 204, 252}, 42},
    {5, {60, 68, 78}, {174, 224, 276}, 28},
    {11, {92, 100, 110}, {205, 245, 288}, 14},
    {7, {72, 80, 92}, {184, 234, 284}, 44},
    {0, {55, 62, 71}, {156, 204, 252}, 44},
    {4, {70, 78, 90}, {170, 224, 280}, 26},
}};

/// Seen from the side, a thigh's top lies a little behind its joint and makes the seat. Any
/// further, and it swings out under the pelvis in a squat as a second bump.
constexpr std::array<double, 2> seatOffsets{-11, -10};

/// The front view's clips hold the hips closer together than they rest; the pelvis is drawn
/// between.
constexpr double frontHipX = 91;

std::array<Point, 2> thighTops(Posture posture) {
  if (posture == Posture::front) return {{{-frontHipX, 0}, {frontHipX, 0}}};
  const HipJoints hips = hipJoints(posture);
  const auto top = [&](RigPoint joint, double seat) {
    return Point{joint.x + seat, joint.y - hips.bodyGrOutY} / sideCharRatio;
  };
  return {top(hips.legRight, seatOffsets[0]), top(hips.legLeft, seatOffsets[1])};
}

}  // namespace

double Figure::hipEdge(double side) const {
  return thighTops[side < 0 ? 0 : 1].x + side * thigh.topRadius;
}

Figure measure(CharID id, Posture posture, SizeClass size) {
  const BodyPartsPos& joints = getBodyPartsPos(id, posture);
  const Build& build = builds[charIndex(id)];
  const Girth& girth = limbRadii[sizeIndex(size)];
  const double ratio = charRatio(posture);
  const double elbow = girth.elbow + build.bulk * 0.7;
  const double knee = girth.knee + build.bulk * 0.7;

  Figure figure{.id = id, .posture = posture, .size = size, .skin = rgb(headColors(id).skin)};
  figure.upperArm = {joints.armBotY / ratio, girth.shoulder + build.bulk, elbow, 1.5};
  figure.forearm = {joints.handLeft.y / ratio, elbow, girth.wrist + build.bulk * 0.3, 3};
  // In front the forearms lie over the upper arms, so the elbow's shade can follow its curve.
  if (posture == Posture::front) {
    figure.upperArm.isOverlaid = true;
    figure.forearm.flatTopY = 0;
  }
  figure.forearm.endCovered = true;  // It lies over the hand.
  figure.thigh = {joints.legBRight.y / ratio, girth.hip + build.bulk, knee, 2};
  figure.shin = {joints.footY / ratio, knee, girth.ankle, 5};
  // The thighs lie over the shins in front, and under them in profile. (In profile the near
  // forearm lies over its upper arm, and the far one under it, so those stay round.)
  if (posture == Posture::front) {
    figure.thigh.isFlatEnd = true;
    figure.shin.hasTopRing = true;
  } else {
    figure.thigh.isOverlaid = true;
    figure.shin.flatTopY = 0;
  }

  figure.shoulders = {toPoint(joints.armRight) / ratio, toPoint(joints.armLeft) / ratio};
  figure.neckY = joints.headNeckGrY / ratio;
  figure.neckLength = -joints.headGrY / ratio;
  figure.neckRadius = build.neck[sizeIndex(size)];
  // The collar stays put as the body grows, or the larger sizes would reach the chin.
  figure.collarY = figure.shoulders[1].y - limbRadii[0].shoulder - build.bulk -
                   build.shoulderSlope - 6.0 * double(sizeIndex(size));
  figure.bellyHalfWidth = build.belly[sizeIndex(size)];
  if (figure.isSide()) {
    figure.bellyHalfWidth *= 0.88;
    figure.bellyX = 2 + 12.0 * double(sizeIndex(size));
  }
  figure.thighTops = thighTops(posture);
  figure.waistY = joints.bodyGrY / ratio;
  return figure;
}

Placement thighPlacement(CharID id, Posture posture, int limb) {
  if (posture == Posture::front) return {};
  const BodyPartsPos& joints = getBodyPartsPos(id, posture);
  const Point top{seatOffsets.at(limb - 1), 0};
  const Point knee = toPoint(limb == 1 ? joints.legBRight : joints.legBLeft);
  return {.at = top, .rotation = angleOf(knee - top) - 90};
}

}  // namespace jumblix::content

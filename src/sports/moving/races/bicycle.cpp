/*
 * Mounts a bicycle inside a character view and lets the cranks drive the legs. Each call of
 * pedal() turns the wheels and both cranks; turnCrank() looks up the leg pose for the new angle by
 * blending rows of a pose table, and poseLeg() applies it. The right foot stays on its pedal,
 * while the left one goes to the ground when the cadence drops to zero and climbs back when it
 * returns. foot_ records which of these is going on, so that the tweens and the cranks don't both
 * move the left leg.
 */
#include "sports/moving/races/bicycle.hpp"

#include <cmath>

#include "characters/char_record.hpp"
#include "foundation/maths/angles.hpp"
#include "foundation/maths/numbers.hpp"
#include "foundation/tweens/tweens.hpp"
#include "rig/view/char_view.hpp"
#include "sports/sheet_image.hpp"

namespace jumblix::sports {
namespace {

// A row for each of the crankAngles.
// clang-format off
constexpr std::array<PerLimb<LegPose>, crankAngles.size()> defaultPoses{{
    {{-36,  53,   0}, {-18,  31,   0}},
    {{-38,  70,   0}, {-23,  54,   0}},
    {{-49,  96,   0}, {-35,  81,   7}},
    {{-63, 116,  -7}, {-49, 105,  -7}},
    {{-76, 121, -13}, {-63, 113, -12}},
    {{-79, 116, -11}, {-66, 110, -13}},
    {{-78, 105,  -8}, {-65, 102, -15}},
    {{-73,  94,  -3}, {-60,  89,  -8}},
    {{-65,  83,  -6}, {-53,  78, -10}},
    {{-47,  57,   4}, {-32,  43,  -3}},
    {{-40,  52,   2}, {-24,  37,  -1}}}};
// clang-format on

constexpr Point placeOnRider{115, -440};
constexpr Point crankAxle{-10, 228};
constexpr double crankLength = 82;
// For each call of pedal(): a cadence of 20 turns the cranks and wheels by 4 degrees.
constexpr double degreesPerCadence = 0.2;
// An angle between this and a full turn becomes slightly negative: 359 turns into -1.
constexpr double wrapAbove = 358;
constexpr Millis footUpTime = 150ms;
constexpr Millis footDownTime = 250ms;

/// The row after the last is the first again.
LegPose poseInRow(const BikePosture& own, Limb limb, std::size_t row) {
  row %= crankAngles.size();
  const bool right = limb == Limb::right;
  // The posture may replace single values; those it leaves empty come from the default table.
  const LegPose& usual = defaultPoses[row][limb];
  return {(right ? own.legRRots : own.legLRots)[row].value_or(usual.whole),
          (right ? own.legRBotRots : own.legLBotRots)[row].value_or(usual.bot),
          (right ? own.footRRots : own.footLRots)[row].value_or(usual.foot)};
}

double angleOfRow(std::size_t row) {
  // The row after the last counts as a full turn, not as 0, so that the angles keep rising across
  // the seam.
  return row < crankAngles.size() ? crankAngles[row] : fullTurn;
}

}  // namespace

LegPose pedallingPose(const BikePosture& posture, Limb limb, double crankAngle) {
  // Starts at 1 so that row - 1 exists, and may end one past the table, which both helpers accept.
  // Between rows at 30 and 60 degrees with whole at -38 and -49, an angle of 45 gives a share of
  // 0.5 and -43.5.
  std::size_t row = 1;
  while (row < crankAngles.size() && crankAngle > crankAngles[row]) ++row;

  const double share = twoDistMatch(crankAngle, angleOfRow(row - 1), angleOfRow(row), 0, 1);
  const LegPose from = poseInRow(posture, limb, row - 1);
  const LegPose to = poseInRow(posture, limb, row);
  return {std::lerp(from.whole, to.whole, share), std::lerp(from.bot, to.bot, share),
          std::lerp(from.foot, to.foot, share)};
}

Bicycle::Bicycle(CharView& view)
    : view_(view),
      posture_(bikePosture(view.charID)),
      group_(view.parts.inside->addGroup("bicycle")) {
  const SheetInfo sheet(view.platform(), "sports/bike/bike.png");
  // Parts are added from back to front: the left crank, the wheels, the frame, the right crank,
  // the handlebar. The left crank starts half a turn from the right one.
  cranks_.left = addCrank(sheet, 180);
  wheels_ = {createSheetImage(sheet, *group_, "tire", {.x = -332, .y = 196}),
             createSheetImage(sheet, *group_, "tire", {.x = 334, .y = 198})};
  wheels_.front()->rotation = 30;
  createSheetImage(sheet, *group_, "bike_skeleton");
  cranks_.right = addCrank(sheet, 0);
  addHandlebar(sheet);

  Group& rider = *view.parts.inside;
  // Just in front of the left leg, so that this leg passes behind the frame. value() throws if the
  // leg isn't a direct child of the rider.
  rider.insert(rider.placeOf(*view.parts.legs.left.whole).value() + 1, *group_);
  group_->setScale(1 / view.xScale);
  group_->setPosition(placeOnRider + posture_.bikeOff);
  for (const Limb limb : bothLimbs) {
    // The patches on the handlebar stand in for the hands.
    view.parts.arms[limb].handGr->visible = false;
    // A turn of 0 moves no crank but sets the pedal and the leg to the starting angle.
    poseLeg(limb, turnCrank(limb, 0));
  }
}

Bicycle::Crank Bicycle::addCrank(const SheetInfo& sheet, double rotation) {
  Group& axle = group_->addGroup();
  axle.setPosition(crankAxle);
  axle.rotation = rotation;
  createSheetImage(sheet, axle, "pedal_top", {.anchorY = 0.08});
  return {axle, createSheetImage(sheet, axle, "pedal_bot", {.y = crankLength})};
}

void Bicycle::addHandlebar(const SheetInfo& sheet) {
  Group& bar = group_->addGroup();
  bar.setPosition({210, -264});
  const auto addHand = [&](Point at, SkinShade shade) {
    const double sc = 0.75 * posture_.patchSc;
    Sprite& hand =
        createSheetImage(sheet, bar, "hand_patch", {.x = at.x, .y = at.y, .xSc = sc, .ySc = sc});
    if (const std::optional<Color> own = view_.record().handColor()) {
      hand.fill = *own;
    } else {
      view_.skin.colorSkin(hand, shade);
    }
  };
  // Edges and hands alternate, so each hand covers the piece before it and is overlapped by the
  // next.
  createSheetImage(sheet, bar, "wheel_edge", {.x = 13, .y = -25});
  addHand({6, -17}, SkinShade::dark);
  createSheetImage(sheet, bar, "wheel_edge");
  addHand({-20, 30}, SkinShade::none);
  createSheetImage(sheet, bar, "wheel_edge", {.x = -25, .y = 51});
}

void Bicycle::pedal(double cadence) {
  if (cadence <= 0) {
    // Lowers the foot only once. If the cadence stops while the foot is on its way up, the lift
    // finishes first, and a later call brings it down.
    if (foot_ != Foot::pedalling) return;
    foot_ = Foot::down;
    return moveLeftLeg({}, footDownTime, onFootDown);
  }

  const double turn = degreesPerCadence * cadence;
  for (const Handle<Node>& wheel : wheels_) wheel->rotation += turn;
  poseLeg(Limb::right, turnCrank(Limb::right, turn));

  // The left crank turns even while its foot is off the pedal, so the two cranks stay opposite.
  const LegPose left = turnCrank(Limb::left, turn);
  if (foot_ == Foot::pedalling) {
    poseLeg(Limb::left, left);
  } else if (foot_ == Foot::down) {
    foot_ = Foot::gettingUp;
    // Aims at the pose of this moment. The crank moves on meanwhile, and the leg follows it again
    // once the tween is done.
    moveLeftLeg(left, footUpTime, {life_, [this] { foot_ = Foot::pedalling; }});
    onFootUp();
  }
}

/// Answers the pose of its leg, to whose sole the pedal stays parallel.
LegPose Bicycle::turnCrank(Limb limb, double by) {
  double& angle = cranks_[limb].axle->rotation;
  angle += by;
  if (angle > wrapAbove) angle -= fullTurn;

  const LegPose pose = pedallingPose(posture_, limb, angle);
  // The sum is the tilt of the sole; the axle's angle is taken off because the pedal turns with
  // it. A pose of -36, 53 and 0 at angle 0 gives 17.
  cranks_[limb].pedal->rotation = pose.whole + pose.bot + pose.foot - angle;
  return pose;
}

void Bicycle::poseLeg(Limb limb, const LegPose& pose) {
  const Leg& leg = view_.parts.legs[limb];
  leg.whole->rotation = pose.whole;
  leg.botGr->rotation = pose.bot;
  leg.footGr->rotation = pose.foot;
}

void Bicycle::moveLeftLeg(const LegPose& pose, Millis dur, const Callback<>& then) {
  const Leg& leg = view_.parts.legs.left;
  rotateObj(*leg.whole, {.rot = pose.whole, .dur = dur});
  rotateObj(*leg.botGr, {.rot = pose.bot, .dur = dur});
  // The three tweens last equally long, so one of them carries the callback and it runs once.
  rotateObj(*leg.footGr, {.rot = pose.foot, .dur = dur, .func = then});
}

}  // namespace jumblix::sports

#pragma once

#include "characters/sport_poses.hpp"
#include "rig/view/skeleton.hpp"

namespace jumblix {
class CharView;
class SheetInfo;
}  // namespace jumblix

namespace jumblix::sports {

/// The rotations of a whole leg, of its lower part and of its foot.
struct LegPose {
  double whole = 0;
  double bot = 0;
  double foot = 0;
};

/// The pose that keeps the foot on a pedal at that angle, which is 0 with the pedal at the bottom.
LegPose pedallingPose(const BikePosture& posture, Limb limb, double crankAngle);

/// The bicycle, mounted inside a side view for as long as this lasts. No clip moves the legs: they
/// follow the cranks.
class Bicycle {
public:
  explicit Bicycle(CharView& view);

  Callback<> onFootUp;    ///< The left foot leaves the ground.
  Callback<> onFootDown;  ///< It has reached it.

  void reset() { foot_ = Foot::pedalling; }
  /// Every frame.
  void pedal(double cadence);

private:
  enum class Foot { pedalling, down, gettingUp };

  struct Crank {
    Handle<Group> axle;
    Handle<Node> pedal;
  };

  Crank addCrank(const SheetInfo& sheet, double rotation);
  void addHandlebar(const SheetInfo& sheet);
  LegPose turnCrank(Limb limb, double by);
  void poseLeg(Limb limb, const LegPose& pose);
  void moveLeftLeg(const LegPose& pose, Millis dur, const Callback<>& then);

  CharView& view_;
  const BikePosture& posture_;
  Owned<Group> group_;
  std::array<Handle<Node>, 2> wheels_;
  PerLimb<Crank> cranks_;
  Foot foot_ = Foot::pedalling;
  Lifetime life_;
};

}  // namespace jumblix::sports

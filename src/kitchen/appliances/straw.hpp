#pragma once

#include "platform/display/group.hpp"

namespace jumblix::kitchen {

/// The straw leans and stretches, and the glass around it shifts in the hand, so that a small child
/// need not aim well for the tip to meet the mouth.
class Straw {
public:
  /// It stands at the back of `contents`, which is the group that shifts.
  explicit Straw(Group& contents);

  /// Points are in content units.
  Point tip() const;
  /// `offset` is how far the glass is to the right of the character.
  void lean(double offset);
  /// False when the glass is held too low for any stretch and shift to get the tip there.
  bool canReach(Point mouth) const;
  void reachFor(Point mouth);
  /// Back to its own length and place. A long way takes that time.
  void reset(Millis shiftTime = quickShiftTime);

private:
  static constexpr Millis quickShiftTime = 120ms;

  void stretchTo(double scale);
  void shiftTo(Point target, Millis time);

  Handle<Group> contents_;
  Handle<Group> straw_;
};

}  // namespace jumblix::kitchen

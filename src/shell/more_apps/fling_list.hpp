#pragma once

#include "platform/display/group.hpp"

namespace jumblix::more_apps {

/// A group that a finger drags up and down, and that glides on when it is let go. The mouse wheel
/// moves it too.
class FlingList : public Group {
public:
  FlingList(Birth birth, double restingY);

  /// From now on it takes touches, if its content reaches far enough below `botEdge`.
  void startScrolling(double botEdge);
  /// A drag ends as if the finger had been lifted.
  void stopScrolling();

  void gotoTop(bool instant = false);
  /// Jumps to the end.
  void takeInitPos() { jumpTo(minY_); }

private:
  void trackSpeed();
  void fling();
  void glideTo(double target);
  bool turnWheel(const WheelEvent& event);
  void jumpTo(double newY);

  double restingY_;
  double minY_;
  double target_ = 0;  ///< Of the last glide.
  double lastMove_ = 0;
  double frameSpeed_ = 0;
};

}  // namespace jumblix::more_apps

#pragma once

#include <functional>

#include "platform/core/lifetime.hpp"
#include "platform/core/time.hpp"

namespace jumblix {
class CharView;
}

namespace jumblix::sports {

/// Keeps a view's runSpeed on an obstacle course. Each change replaces the one that is under way,
/// and all speeds are shares of the course speed.
class CourseSpeed {
public:
  static constexpr double boosted = 1.6;

  CourseSpeed(CharView& view, double courseSpeed) : view_(view), courseSpeed_(courseSpeed) {}

  double share() const;
  void set(double share = 1);

  /// The reward for a clear jump, which wears off.
  void boost();
  /// Slowly back up to the course speed, after a trip.
  void recover();
  /// A skateboarder's kick: quickly up to at least `top`, then back to the course speed.
  void pushOff(double top);

private:
  void slowToCourseSpeed(Millis delay);
  /// Multiplies the speed again and again, until it has passed `goal`.
  void ramp(Millis delay, Millis interval, double factor, double goal, std::function<void()> then);

  CharView& view_;
  double courseSpeed_;
  Task timer_;
  Lifetime life_;
};

}  // namespace jumblix::sports

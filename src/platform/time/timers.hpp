#pragma once

#include <deque>
#include <functional>
#include <optional>

#include "platform/core/callback.hpp"
#include "platform/core/time.hpp"

namespace jumblix {

class Clock;

/// Timers fire in order of their due times, never inside the call that made them. One that is made
/// by a timer waits for the next frame. A repeating one that is shorter than a frame catches up.
class Timers {
public:
  explicit Timers(const Clock& clock) : clock_(clock) {}

  Task after(Millis delay, Owner owner, std::function<void()> action);
  /// Until it is cancelled.
  Task every(Millis interval, Owner owner, std::function<void()> action);
  /// The action is told which call it is, from 1 to `times`.
  Task repeat(Millis interval, int times, Owner owner, std::function<void(int)> action);

  int count() const;
  void fire();

private:
  struct Timer {
    Task task;
    Millis due;
    Millis interval;
    std::optional<int> times;
    std::function<void(int)> action;
    int fired = 0;
  };

  Task add(Millis interval, std::optional<int> times, Owner owner, std::function<void(int)> action);
  Timer* earliestDue(std::size_t among);

  const Clock& clock_;
  std::deque<Timer> timers_;  // A deque, because actions add timers while they run.
};

}  // namespace jumblix

/*
 * Runs actions when game time reaches their due time. The public calls all end in add, whose Task
 * is shared by the timer and the caller; cancelling it only marks the timer, and fire clears such
 * timers out at its end.
 */
#include "platform/time/timers.hpp"

#include <algorithm>

#include "platform/time/clock.hpp"

namespace jumblix {
namespace {

/// Bounds how often a repeating timer can fire in one frame.
constexpr Millis shortestInterval = 1ms;

}  // namespace

Task Timers::after(Millis delay, Owner owner, std::function<void()> action) {
  return add(delay, 1, std::move(owner), [action = std::move(action)](int) { action(); });
}

Task Timers::every(Millis interval, Owner owner, std::function<void()> action) {
  return add(interval, {}, std::move(owner), [action = std::move(action)](int) { action(); });
}

Task Timers::repeat(Millis interval, int times, Owner owner, std::function<void(int)> action) {
  return times > 0 ? add(interval, times, std::move(owner), std::move(action)) : Task();
}

Task Timers::add(Millis interval, std::optional<int> times, Owner owner,
                 std::function<void(int)> action) {
  Task task(std::move(owner));
  timers_.push_back({.task = task,
                     .due = clock_.now() + std::max(Millis{0}, interval),
                     .interval = std::max(shortestInterval, interval),
                     .times = times,
                     .action = std::move(action)});
  return task;
}

int Timers::count() const {
  return static_cast<int>(
      std::ranges::count_if(timers_, [](const Timer& timer) { return timer.task.pending(); }));
}

Timers::Timer* Timers::earliestDue(std::size_t among) {
  Timer* earliest = nullptr;
  for (std::size_t i = 0; i < among; ++i) {
    Timer& timer = timers_[i];
    if (!reached(clock_.now(), timer.due) || !timer.task.pending()) continue;
    // Between equal due times the timer added first wins.
    if (!earliest || timer.due < earliest->due) earliest = &timer;
  }
  return earliest;
}

void Timers::fire() {
  // Timers added by an action lie beyond this bound and wait for the next frame.
  const std::size_t existing = timers_.size();
  while (Timer* timer = earliestDue(existing)) {
    // Counted from the last due time, not from now, so no time is lost: due at 10 with interval
    // 10, a frame at 35 fires for 10, 20 and 30.
    timer->due += timer->interval;
    // Without a number of times this is never equal, so the timer goes on. The last run finds its
    // task already ended.
    if (++timer->fired == timer->times) timer->task.cancel();
    timer->action(timer->fired);
  }
  std::erase_if(timers_, [](const Timer& timer) { return !timer.task.pending(); });
}

}  // namespace jumblix

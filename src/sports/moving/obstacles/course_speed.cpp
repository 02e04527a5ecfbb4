/*
 * Turns single events into changes of runSpeed over time. A ramp waits, multiplies the speed at a
 * fixed interval and, once it has reached its goal, runs a last step, which sets the exact course
 * speed or starts the next ramp. One timer carries them all, so a new change ends the old one.
 */
#include "sports/moving/obstacles/course_speed.hpp"

#include "platform/time/timers.hpp"
#include "rig/view/char_view.hpp"

namespace jumblix::sports {

double CourseSpeed::share() const {
  return view_.runSpeed.value_or(courseSpeed_) / courseSpeed_;
}

void CourseSpeed::set(double share) {
  timer_.cancel();
  view_.runSpeed = share * courseSpeed_;
}

void CourseSpeed::boost() {
  set(boosted);
  slowToCourseSpeed(500ms);
}

void CourseSpeed::recover() {
  ramp(1000ms, 30ms, 1.02, 1, [this] { set(); });
}

void CourseSpeed::pushOff(double top) {
  // After a trip at 0.4 a top of 1 gives 0.6, 0.9 and then 1.35, so the speed overshoots before it
  // slows down.
  ramp(500ms, 15ms, 1.5, top, [this] { slowToCourseSpeed(400ms); });
}

void CourseSpeed::slowToCourseSpeed(Millis delay) {
  ramp(delay, 30ms, 0.98, 1, [this] { set(); });
}

void CourseSpeed::ramp(Millis delay, Millis interval, double factor, double goal,
                       std::function<void()> then) {
  Timers& timers = view_.platform().timers;
  const auto step = [this, factor, goal, then = std::move(then)] {
    view_.runSpeed = view_.runSpeed.value_or(courseSpeed_) * factor;
    if (factor > 1 ? share() >= goal : share() <= goal) then();
  };
  timer_.replaceWith(timers.after(delay, life_, [this, &timers, interval, step] {
    timer_ = timers.every(interval, life_, step);
  }));
}

}  // namespace jumblix::sports

/*
 * Lays an invisible rectangle over the visible screen and reports taps, upward flicks or steps of
 * a swipe, depending on the sport's control. The constructor picks the listener, and events are
 * dropped while the catcher is inactive or has no receiver for its swipes. Both swipe handlers
 * measure from start_, and differ in what they do after 180 units: a flick reports once per touch,
 * a followed swipe again and again.
 */
#include "sports/input_catcher.hpp"

#include "foundation/services.hpp"
#include "platform/display/shapes.hpp"
#include "platform/time/clock.hpp"

namespace jumblix::sports {
namespace {

constexpr double stepDistance = 180;
constexpr Millis flickWindow = 700ms;

}  // namespace

InputCatcher::InputCatcher(const Services& services, const SportRecord& sport, Group& parent)
    : group_(parent.addGroup("control")) {
  Node& area = group_->add<Rectangle>(Point{halfW, halfH}, services.screen.visibleArea().size());
  area.alpha = 0;
  // With an alpha of 0 the rectangle would otherwise get no touches.
  area.hitTestable = true;

  if (sport.control == SportControl::tap) {
    group_->tap.set(life_, [this](const TapEvent&) {
      if (active_) onPush_();
      // False lets the event go on to whatever lies beneath.
      return false;
    });
    return;
  }

  group_->touch.set(life_, [this, &sport](const TouchEvent& event) {
    if (!active_) return false;
    if (sport.control == SportControl::swipeUp) {
      if (onPush_) flick(event);
    } else if (onStep_) {
      follow(event, sport.initPos == RepPosition::left || sport.initPos == RepPosition::right);
    }
    return false;
  });
}

void InputCatcher::flick(const TouchEvent& event) {
  const Millis now = group_->platform().clock.now();
  const bool rising = event.phase == TouchPhase::moved && !fired_;

  // A touch that was already down when the catcher became active has no began event here, so its
  // first move sets the start.
  if (event.phase == TouchPhase::began || (rising && !start_)) {
    start_ = event.position.y;
    startTime_ = now;
  } else if (event.phase == TouchPhase::ended) {
    // Until the touch ends, fired_ blocks a second push from the same swipe.
    fired_ = false;
  } else if (rising && *start_ - event.position.y >= stepDistance &&
             reached(startTime_ + flickWindow, now)) {
    start_ = event.position.y;
    fired_ = true;
    onPush_();
  }
}

void InputCatcher::follow(const TouchEvent& event, bool horizontal) {
  using enum RepPosition;
  const double place = horizontal ? event.position.x : event.position.y;
  const bool moved = event.phase == TouchPhase::moved;

  if (event.phase == TouchPhase::began || (moved && !start_)) {
    start_ = place;
  } else if (event.phase == TouchPhase::ended) {
    start_.reset();
  } else if (moved && std::abs(place - *start_) >= stepDistance) {
    const bool backwards = place < *start_;
    // The next move sets a new start, so one long swipe gives several steps. Moves at 0, 190, 200
    // and 385 report at 190, start again from 200 and report at 385.
    start_.reset();
    onStep_(horizontal ? (backwards ? left : right) : (backwards ? up : down));
  }
}

}  // namespace jumblix::sports

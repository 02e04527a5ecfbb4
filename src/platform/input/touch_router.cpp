/*
 * Gathers touches and wheel turns as they come and hands them out when deliver() is called,
 * touches first. Each finger that is down has an entry holding where it began, what lay under it
 * and which node has its focus. A touch goes to the focused node, or else to the nodes under it
 * until one claims it, and a finger that lifts near its start may also tap. Listeners can remove
 * nodes on the way, so handles are tested before use.
 */
#include "platform/input/touch_router.hpp"

#include <algorithm>

#include "platform/display/stage.hpp"
#include "platform/time/clock.hpp"

namespace jumblix {

// Searches from the back for this finger's latest event. Two moves in a row become one, but a
// press or lift between them keeps both, so the order of a finger's events holds.
void TouchRouter::post(TouchPhase phase, FingerID finger, Point position,
                       std::optional<Millis> time) {
  const Posted posted{phase, finger, position, time};
  const auto last = std::find_if(posted_.rbegin(), posted_.rend(),
                                 [finger](const Posted& other) { return other.finger == finger; });
  if (phase == TouchPhase::moved && last != posted_.rend() && last->phase == TouchPhase::moved) {
    *last = posted;  // One move a frame is enough.
  } else {
    posted_.push_back(posted);
  }
}

void TouchRouter::postWheel(Point position, double notches) {
  wheels_.push_back({.position = position, .notches = notches});
}

// Presses still in the queue count as down too, and a queued position replaces the older one. A
// cancel for a finger that has lifted by then finds no entry and is dropped on delivery.
void TouchRouter::cancelAll() {
  std::map<FingerID, Point> down;
  for (const auto& [id, finger] : fingers_) down[id] = finger.position;
  for (const Posted& posted : posted_) down[posted.finger] = posted.position;
  for (const auto& [id, position] : down) post(TouchPhase::cancelled, id, position);
}

void TouchRouter::deliver() {
  // The queue is emptied before the loop, so what a listener posts meanwhile waits for the next
  // delivery.
  for (const Posted& posted : std::exchange(posted_, {})) deliver(posted);
  for (const WheelEvent& wheel : std::exchange(wheels_, {})) sendWheel(wheel);
}

void TouchRouter::deliver(const Posted& posted) {
  if (posted.phase == TouchPhase::began) return press(posted);

  const auto found = fingers_.find(posted.finger);
  if (found == fingers_.end()) return;
  Finger& finger = found->second;

  // A move to the same place updates nothing and is not sent.
  const bool moved = std::exchange(finger.position, posted.position) != posted.position;
  // Once cleared, the list stays empty until the next press: a finger that goes 25 away and comes
  // back to 5 does not tap.
  if ((finger.position - finger.start).length() >= tapRadius) finger.pressed.clear();

  if (posted.phase != TouchPhase::moved) return release(posted);
  if (moved) sendTouch(posted, finger);
}

void TouchRouter::press(const Posted& posted) {
  // A finger whose release was lost must not hold on to anything.
  if (const auto stale = fingers_.find(posted.finger); stale != fingers_.end()) {
    release({TouchPhase::cancelled, posted.finger, stale->second.position, posted.time});
  }

  // The entry is filled in before the touch is sent, because a listener may ask for the focus, and
  // setFocus() looks the finger up here.
  Finger& finger = fingers_[posted.finger];
  finger.start = finger.position = posted.position;
  finger.pressed = stage_.hitTest(posted.position);
  const auto listener = std::ranges::find_if(
      finger.pressed, [](const Handle<Node>& node) { return node->tap.listening(); });
  if (listener != finger.pressed.end()) finger.firstTapListener = *listener;
  sendTouch(posted, finger);
}

// The focused node hears of the release while the finger is still listed. The entry then goes
// before the tap is sent, so tap listeners find the focus already free.
void TouchRouter::release(const Posted& posted) {
  sendTouch(posted, fingers_.at(posted.finger));
  const auto lifted = fingers_.extract(posted.finger);
  if (posted.phase == TouchPhase::ended) sendTap(lifted.mapped());
}

void TouchRouter::sendTouch(const Posted& posted, const Finger& finger) {
  TouchEvent event{.phase = posted.phase,
                   .id = posted.finger,
                   .position = posted.position,
                   .start = finger.start,
                   .time = posted.time.value_or(clock_.now())};
  // A copy, since a listener may change the focus during the loop. If the focused node is gone,
  // the nodes under the finger get the touch instead.
  const auto nodes = finger.focus ? std::vector{finger.focus} : stage_.hitTest(posted.position);
  for (const Handle<Node>& node : nodes) {
    event.target = node.get();
    if (node && node->touch(event)) return;
  }
}

void TouchRouter::sendTap(const Finger& finger) {
  // A press on a cover that has since gone was not meant for what lay under it.
  if (finger.firstTapListener && !*finger.firstTapListener) return;

  for (const Handle<Node>& node : stage_.hitTest(finger.position)) {
    // A tap needs a node that lay under both the press and the lift.
    if (!node || std::ranges::find(finger.pressed, node) == finger.pressed.end()) continue;
    if (node->tap(TapEvent{finger.position, node.get()})) return;
  }
}

void TouchRouter::sendWheel(WheelEvent event) {
  for (const Handle<Node>& node : stage_.hitTest(event.position)) {
    event.target = node.get();
    if (node && node->wheel(event)) return;
  }
}

// Does nothing for a finger that is not down.
void TouchRouter::setFocus(FingerID finger, Node& node) {
  if (const auto found = fingers_.find(finger); found != fingers_.end()) found->second.focus = node;
}

void TouchRouter::releaseFocus(const Node& node, std::optional<FingerID> finger) {
  for (auto& [id, state] : fingers_) {
    // Without a finger given, value_or(id) equals id, so the node loses the focus of all its
    // fingers.
    if (state.focus.get() == &node && finger.value_or(id) == id) state.focus.reset();
  }
}

bool TouchRouter::hasFocus(const Node& node, std::optional<FingerID> finger) const {
  return std::ranges::any_of(fingers_, [&](const auto& entry) {
    return entry.second.focus.get() == &node && finger.value_or(entry.first) == entry.first;
  });
}

}  // namespace jumblix

/*
 * Sends random touches, back keys and suspensions to the player, one frame per step. A gesture is
 * invented when a free finger touches down, carried on by later steps and forgotten when the
 * finger lifts. All chance comes from the one seeded random_, so an added or reordered draw
 * changes what follows for a given seed.
 */
#include "player/monkey.hpp"

#include "platform/input/touch_router.hpp"
#include "player/player.hpp"

namespace jumblix {
namespace {

// How many frames lie between two of these, on average.
constexpr int moodFrames = 120;
constexpr int backKeyFrames = 900;
constexpr int suspendFrames = 700;

// The repeats are weights: three of the six entries ask for one finger.
constexpr std::array<int, 6> fingerCounts{0, 1, 1, 1, 2, 5};
constexpr std::array<int, 3> patiences{1, 4, 15};

bool answersToTouch(const Node& node) {
  return (node.touch.listening() || node.tap.listening()) && (node.shown() || node.hitTestable);
}

}  // namespace

void Monkey::step() {
  if (random_.oneIn(moodFrames)) mood_ = {random_.pick(fingerCounts), random_.pick(patiences)};
  if (random_.oneIn(backKeyFrames)) player_.postBackKey();
  if (random_.oneIn(suspendFrames)) {
    player_.runtime.suspend();
    player_.runtime.resume();
  }
  for (FingerID finger = 0; finger < std::ssize(gestures_); ++finger) advance(finger);
  player_.step();
}

void Monkey::liftAllFingers() {
  // Gestures and touches are dropped together; a gesture kept here would go on moving a finger
  // whose touch is cancelled.
  gestures_ = {};
  player_.platform.touches.cancelAll();
  player_.step();
}

// With travel 3 and rest 2 a finger moves at ages 1, 2 and 3, stays still at 4 and lifts at 5.
// With travel 0 the age test fails at once, so the division never meets a zero.
void Monkey::advance(FingerID finger) {
  std::optional<Gesture>& gesture = gestures_.at(finger);
  if (!gesture) {
    // Only free fingers heed the mood; a gesture under way is finished even when fewer fingers are
    // allowed.
    if (finger >= mood_.fingers || !random_.oneIn(mood_.patience)) return;
    gesture = invent();
    post(TouchPhase::began, finger, gesture->from);
  } else if (++gesture->age <= gesture->travel) {
    post(TouchPhase::moved, finger,
         gesture->from + (gesture->to - gesture->from) * gesture->age / gesture->travel);
  }
  if (gesture->age >= gesture->travel + gesture->rest) {
    post(random_.oneIn(15) ? TouchPhase::cancelled : TouchPhase::ended, finger, gesture->to);
    gesture.reset();
  }
}

Monkey::Gesture Monkey::invent() {
  const Point from = aim();
  const int rest = random_.oneIn(12) ? random_.upTo(100) : random_.between(0, 4);
  switch (random_.upTo(3)) {
    case 1: return {from, from, 0, rest};
    case 2: return {from, aim(), random_.upTo(20), rest};
    default: return {from, anywhereIn(Rect::around(from, {1200, 1200})), random_.upTo(5), 0};
  }
}

Point Monkey::aim() {
  const Rect screen = player_.platform.device.visibleArea();
  std::vector<Rect> targets;
  for (const Node* node : player_.nodes()) {
    // Left its fair share, the back icon would end every visit before it had begun.
    if (!answersToTouch(*node) || (node->myName == "backIcon" && !random_.oneIn(20))) continue;
    const Rect bounds = node->contentBounds();
    if (bounds.overlaps(screen)) targets.push_back(bounds);
  }
  // The empty list is tested first, as it leaves nothing to pick from.
  return anywhereIn(targets.empty() || random_.oneIn(4) ? screen : random_.pick(targets));
}

// The area must overlap the screen, or the limits given to real would be reversed.
Point Monkey::anywhereIn(Rect area) {
  const Rect screen = player_.platform.device.visibleArea();
  return {random_.real(std::max(area.left, screen.left), std::min(area.right, screen.right)),
          random_.real(std::max(area.top, screen.top), std::min(area.bottom, screen.bottom))};
}

void Monkey::post(TouchPhase phase, FingerID finger, Point at) {
  player_.platform.touches.post(phase, finger, at);
}

}  // namespace jumblix

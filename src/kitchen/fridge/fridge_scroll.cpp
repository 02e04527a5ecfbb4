#include "kitchen/fridge/fridge_scroll.hpp"

#include "foundation/maths/numbers.hpp"
#include "foundation/touch/drag.hpp"
#include "foundation/tweens/tweens.hpp"

namespace jumblix::kitchen {
namespace {

/// A fling runs on as far as the finger would have gone in this time.
constexpr Millis flingReach = 175ms;
/// A finger that has rested for longer flings nothing.
constexpr Millis longestRest = 20ms;
constexpr Millis settleTime = 300ms;
/// About a shelf.
constexpr double wheelStep = 260;

}  // namespace

FridgeScroll::FridgeScroll(Fridge& fridge, double viewableArea, Callback<> onTouchEnd)
    : fridge_(fridge),
      maxY_(fridge.column().y),
      minY_(maxY_ - std::max(fridge.height() - viewableArea, 0.0)),
      onTouchEnd_(std::move(onTouchEnd)) {}

bool FridgeScroll::isHeld() const {
  return isFocus(fridge_.column());
}

bool FridgeScroll::onTouch(const TouchEvent& event) {
  Group& column = fridge_.column();
  const bool isOwnFinger = draggable(column).finger == event.id;
  // Only its own tween is stopped: a slide that is under way must still arrive.
  onTouchDragSimple(column, event,
                    {.axis = Axis::y, .yMin = minY_, .yMax = maxY_, .cancel = CancelTweens::none});

  if (event.phase == TouchPhase::began) {
    cancelTrans(column, Slot::moveY);
    startY_ = event.position.y;
    startTime_ = event.time;
    lastMove_.reset();
    column.enterFrame.set(life_, [this] { fridge_.updateShelfPosition(); });
  } else if (isOwnFinger && event.released()) {
    onTouchEnd_();
    settle(event);
  } else if (isOwnFinger) {
    lastMove_ = event.time;
  }
  return true;
}

void FridgeScroll::takeFocus(TouchEvent event) {
  event.phase = TouchPhase::began;
  onTouch(event);
}

bool FridgeScroll::turnWheel(const WheelEvent& event) {
  if (isHeld()) return true;
  Group& column = fridge_.column();
  // Turned again while it glides, it goes on from where the last turn was taking it.
  const double from = transActive(column, Slot::moveY) ? target_ : column.y;
  column.enterFrame.set(life_, [this] { fridge_.updateShelfPosition(); });
  goTo(std::clamp(from + event.notches * wheelStep, minY_, maxY_), false);
  return true;
}

void FridgeScroll::settle(const TouchEvent& end) {
  const Millis elapsed = end.time - startTime_;
  const bool isFling = end.phase == TouchPhase::ended && elapsed > 0ms && lastMove_ &&
                       end.time - *lastMove_ <= longestRest;
  const double runOn = isFling ? (end.position.y - startY_) * (flingReach / elapsed) : 0;

  glideTo(std::clamp(fridge_.column().y + runOn, minY_, maxY_), settleTime);
}

void FridgeScroll::goTo(double y, bool instant) {
  Group& column = fridge_.column();
  if (!instant) return glideTo(y, twoDistMatch(std::abs(y - column.y), 0, 1000, 200ms, 1200ms));
  cancelTrans(column, Slot::moveY);
  column.y = y;
  rest();
}

void FridgeScroll::glideTo(double y, Millis time) {
  target_ = y;
  moveXY(fridge_.column(),
         {.y = y, .dur = time, .ease = Ease::outExpo, .func = {life_, [this] { rest(); }}});
}

void FridgeScroll::rest() {
  fridge_.column().enterFrame.clear();
  fridge_.updateShelfPosition();
}

}  // namespace jumblix::kitchen

#include "shell/more_apps/fling_list.hpp"

#include "foundation/maths/numbers.hpp"
#include "foundation/touch/drag.hpp"
#include "foundation/touch/listeners.hpp"
#include "foundation/tweens/tweens.hpp"

namespace jumblix::more_apps {
namespace {

/// At the end, this much of the content stays below the screen.
constexpr double overhang = 25;
constexpr double flingFrames = 20;
constexpr double flingSpeed = 50;
constexpr Millis longestGlide = 2s;
/// About two rows of apps.
constexpr double wheelStep = 400;

}  // namespace

FlingList::FlingList(Birth birth, double restingY)
    : Group(birth, "appList"), restingY_(restingY), minY_(restingY) {
  y = restingY;
}

void FlingList::startScrolling(double botEdge) {
  const double excess = restingY_ + localBounds().value_or(Rect{}).bottom - botEdge - overhang;
  if (excess <= 0) return;
  minY_ = restingY_ - excess;

  Draggable& drag = draggable(*this);
  drag.touchMoved = {*this, [this](Point) { lastMove_ = draggable(*this).dragMove.y; }};
  drag.touchEnd = {*this, [this](const DragEnd&) { fling(); }};
  touch.set(*this, [this](const TouchEvent& event) {
    return onTouchDragSimple(*this, event, {.axis = Axis::y, .yMin = minY_, .yMax = restingY_});
  });
  enterFrame.set(*this, [this] { trackSpeed(); });
  wheel.set(*this, [this](const WheelEvent& event) { return turnWheel(event); });
}

void FlingList::stopScrolling() {
  enterFrame.clear();
  forceStopTouch(*this, {.callTouchEnd = true});
  removeTouchTapListener(*this);
  wheel.clear();
}

/// A finger at rest sends no moves, so a move that is still the same a frame later counts as none.
void FlingList::trackSpeed() {
  if (frameSpeed_ == lastMove_) lastMove_ = 0;
  frameSpeed_ = lastMove_;
}

void FlingList::fling() {
  glideTo(y + flingFrames * frameSpeed_);
}

void FlingList::glideTo(double target) {
  target_ = std::clamp(target, minY_, restingY_);
  moveXY(*this, {.y = target_,
                 .dur = std::min(setDuration(findDistance(y, target_), flingSpeed), longestGlide),
                 .ease = Ease::outExpo});
}

bool FlingList::turnWheel(const WheelEvent& event) {
  if (draggable(*this).isFocus()) return true;
  // Turned again while it glides, it goes on from where the last turn was taking it.
  glideTo((transActive(*this, Slot::moveY) ? target_ : y) + event.notches * wheelStep);
  return true;
}

void FlingList::gotoTop(bool instant) {
  if (instant) return jumpTo(restingY_);
  moveXY(*this, {.y = restingY_, .dur = longestGlide, .ease = Ease::outExpo});
}

void FlingList::jumpTo(double newY) {
  cancelTrans(*this, Slot::moveY);
  y = newY;
}

}  // namespace jumblix::more_apps

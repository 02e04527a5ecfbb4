/*
 * Slides the column and its door together between the right edge and a place further out, and
 * sorts touches into sideways pulls, scrolls and taps. Showing slides first and then opens the
 * door; hiding closes the door first and then slides. Each stage starts from the callback of the
 * one before. Where the fridge can hide, new touches are ignored until that chain ends; elsewhere
 * they go straight to the scroll.
 */
#include "kitchen/fridge/fridge_slide.hpp"

#include "foundation/touch/listeners.hpp"
#include "foundation/tweens/tweens.hpp"
#include "kitchen/character/char_holder.hpp"

namespace jumblix::kitchen {
namespace {

constexpr double fridgeCloseDist = 588;
constexpr Millis fridgeCloseTime = 350ms;
/// On a narrow screen even the open fridge keeps its right edge out of sight.
constexpr double openOverhang = 45;
constexpr Millis firstOpeningDelay = 500ms;

constexpr double touchSlack = 20;
/// Pulled this far, it goes the rest of the way by itself.
constexpr double longestPull = 100;

}  // namespace

FridgeSlide::FridgeSlide(const RoomContext& room, Fridge& fridge, CharHolder& character)
    : room_(room),
      fridge_(fridge),
      character_(character),
      scroll_(fridge, room.layout.visible.height(), {life_, [this] { character_.lookAround(); }}),
      openX_(room.layout.visible.right + (room.layout.canHideFridge ? openOverhang : 0)),
      closeX_(room.layout.visible.right + fridgeCloseDist) {
  placeAt(closeX_);
  fridge.column().touch.set(life_, [this](const TouchEvent& event) { return onTouch(event); });
  fridge.column().tap.set(life_, swallow);
  fridge.column().wheel.set(life_, [this](const WheelEvent& event) {
    // It scrolls when a finger could scroll it.
    const bool still = room_.layout.canHideFridge && (!slideReady_ || !takesTouches_);
    return still || scroll_.turnWheel(event);
  });
  slideIn(firstOpeningDelay);
}

void FridgeSlide::showFridge() {
  // A fridge that counts as shown may have been pulled aside, and must then still slide back.
  if (room_.layout.canHideFridge && (!isShown() || pulledFromX_)) slideIn(0ms);
}

void FridgeSlide::hideFridge() {
  if (!room_.layout.canHideFridge || (!isShown() && !pulledFromX_)) return;

  startMoving(State::closing);
  const auto arrive = [this] {
    state_ = State::closed;
    takesTouches_ = true;
  };
  fridge_.door().close({life_, [this, arrive] { slideTo(closeX_, 0ms, {life_, arrive}); }});
}

void FridgeSlide::slideIn(Millis delay) {
  startMoving(State::opening);
  if (!room_.state.inZoomMode()) character_.lookAt(towardsFridge, 1400ms);

  const auto arrive = [this] {
    state_ = State::open;
    fridge_.door().open({life_, [this] { takesTouches_ = true; }});
  };
  slideTo(openX_, delay, {life_, arrive});
}

void FridgeSlide::startMoving(State state) {
  // Ends any chain under way. Without stopping the door and both tweens, an earlier arrival could
  // still change the state after the new movement has begun.
  state_ = state;
  takesTouches_ = false;
  finger_.reset();
  pulledFromX_.reset();
  fridge_.door().stop();
  cancelTrans(fridge_.column(), Slot::moveX);
  cancelTrans(fridge_.door().group(), Slot::moveX);
}

void FridgeSlide::slideTo(double x, Millis delay, Callback<> onArrived) {
  TweenParams slide{.x = x,
                    .dur = fridgeCloseTime * std::abs(x - fridge_.column().x) / fridgeCloseDist,
                    .del = delay,
                    .ease = Ease::outQuad};
  // Started without the callback, so that only the column reports the arrival.
  moveXY(fridge_.door().group(), slide);
  slide.func = std::move(onArrived);
  moveXY(fridge_.column(), slide);
}

void FridgeSlide::placeAt(double x) {
  fridge_.column().x = fridge_.door().group().x = x;
}

bool FridgeSlide::onTouch(const TouchEvent& event) {
  if (!room_.layout.canHideFridge || scroll_.isHeld()) return scroll_.onTouch(event);

  if (event.phase == TouchPhase::began) {
    // The finger is not noted, so the rest of this touch is ignored too, even if the fridge
    // becomes ready meanwhile.
    if (!slideReady_ || !takesTouches_) return true;
    finger_ = event.id;
    fridge_.column().takeFocus(event.id);
  } else if (finger_ == event.id && event.released()) {
    endTouch(event.position.x - event.start.x);
  } else if (finger_ == event.id) {
    followFinger(event);
  }
  return true;
}

void FridgeSlide::followFinger(const TouchEvent& event) {
  const Point travel = event.position - event.start;
  // Vertical travel is tested first, so a diagonal start scrolls. Once a pull has begun, it cannot
  // turn into a scroll.
  if (!pulledFromX_ && std::abs(travel.y) > touchSlack) {
    finger_.reset();
    return scroll_.takeFocus(event);
  }
  if (std::abs(travel.x) <= touchSlack || room_.state.inZoomMode()) return;

  // The starting place is kept because travel counts from the start of the touch, not from the
  // last event.
  if (!pulledFromX_) pulledFromX_ = fridge_.column().x;
  placeAt(std::clamp(*pulledFromX_ + travel.x, openX_, closeX_));
  // Measured on the column after clamping, so pulling against either limit does not trigger it.
  if (std::abs(fridge_.column().x - *pulledFromX_) > longestPull) endTouch(travel.x);
}

/// A tap toggles it.
void FridgeSlide::endTouch(double travel) {
  finger_.reset();
  // Direction decides, not distance: a release at travel -5 shows the fridge, and one at 5 hides
  // it unless an appliance is zoomed.
  if (travel < 0 || (travel == 0 && !isShown())) return showFridge();
  if (!room_.state.inZoomMode()) hideFridge();
}

}  // namespace jumblix::kitchen

/*
 * Shows the hungry character's balloon for a fixed time while a repeating timer keeps it by the
 * head. The outer group carries position, alpha and size, and the inner one sways, turns and
 * flips, so the two movements do not disturb each other. The timer doubles as the sign that the
 * balloon is showing: show() starts it if it is not pending, and hide() cancels it.
 */
#include "sports/room/hunger_balloon.hpp"

#include "foundation/display/placement.hpp"
#include "foundation/tweens/loops.hpp"
#include "foundation/tweens/tweens.hpp"
#include "platform/time/timers.hpp"
#include "rig/actions/expressions.hpp"
#include "rig/params/joints.hpp"
#include "rig/view/char_view.hpp"
#include "sports/sheet_image.hpp"
#include "sports/sport_catalogue.hpp"

namespace jumblix::sports {
namespace {

constexpr Millis showDelay = 500ms;
constexpr Millis growTime = 350ms;
constexpr Millis hideTime = 150ms;
constexpr Millis followInterval = 15ms;
constexpr Millis showTime = 3500ms;
constexpr double hiddenShare = 0.4;

// Each coordinate can be overridden by itself. The caller multiplies the offset by the character's
// scale: seen from the front at 0.5, the default is 200 left and 40 up.
Point offsetFromHead(const HungryPopUp& placement, Posture side) {
  return {placement.x.value_or(side == Posture::front ? -400 : -170), placement.y.value_or(-80)};
}

}  // namespace

HungerBalloon::HungerBalloon(Group& room, const SheetInfo& sheet)
    : group_(room.addGroup("hungerBalloon")), inner_(group_->addGroup()) {
  createSheetImage(sheet, *inner_, "talk_balloon", {.anchorX = 1, .anchorY = 0.8});
  foodIcon_ = createSheetImage(sheet, *inner_, "food_icon", {.x = -290, .y = -95});
  group_->alpha = 0;
  group_->setScale(hiddenShare * initSc_);
}

void HungerBalloon::show(CharView& view, const HungryPopUp& placement, const Callback<>& onDone) {
  group_->toFront();
  inner_->rotation = placement.rot;
  // Turns the food back against the balloon: without a flip, a rot of 20 and an icon at -20 leave
  // it upright.
  foodIcon_->rotation = -placement.rot;
  inner_->xScale = placement.flipHor ? -1 : 1;
  inner_->yScale = placement.flipVer ? -1 : 1;
  initSc_ = view.xScale / (view.side == Posture::front ? sideCharRatio : 1);

  const bool isShowing = followTimer_.pending();
  // On a renewed show the running timer keeps its first onDone, so the new one is called after the
  // expression instead.
  const auto lookHungry = [&view, afterFace = isShowing ? onDone : Callback<>()] {
    doExpr(view, Expr::hungry, {.onComplete = afterFace});
  };
  gradualAlpha(*group_, {.alpha = 1,
                         .dur = growTime,
                         .del = showDelay,
                         .ease = Ease::outQuad,
                         .start = {view, lookHungry}});
  scaleObj(*group_, {.sc = initSc_, .dur = growTime, .del = showDelay, .ease = Ease::outQuad});
  sway();
  if (!isShowing) follow(view, placement, onDone);
}

void HungerBalloon::sway() {
  cancelAllTrans(*inner_);
  moveXLoop(*inner_, {.value1 = -5, .value2 = 5, .dur = 700ms, .del = showDelay});
  moveYLoop(*inner_, {.value1 = -5, .value2 = 5, .dur = 800ms, .del = showDelay});
}

void HungerBalloon::follow(CharView& view, const HungryPopUp& placement, const Callback<>& onDone) {
  const auto tick = [this, view = Handle(view), placement, onDone, shownFor = Millis()]() mutable {
    // Placed on the first tick, and after that only if it is not still. If the character is gone
    // the balloon stays put, but the time runs on and onDone is still called.
    if (view && (shownFor == 0ms || !placement.still)) {
      group_->setPosition(XYLocalToGroup(*view->parts.headGr, *group_->parent()) +
                          offsetFromHead(placement, view->side) * view->xScale);
    }
    // Counts ticks and not the clock: it passes 3500 on the 235th, at 234 * 15 = 3510.
    if (shownFor > showTime) return hide(onDone);
    shownFor += followInterval;
  };
  followTimer_ = group_->platform().timers.every(followInterval, life_, tick);
}

void HungerBalloon::hide(Callback<> onDone) {
  followTimer_.cancel();
  gradualAlpha(*group_, {.alpha = 0, .dur = hideTime, .ease = Ease::outQuad});
  scaleObj(*group_, {.sc = hiddenShare * initSc_, .dur = hideTime, .ease = Ease::outQuad});
  // Has to stop the sway before the move below starts, or it would cancel that as well, and onDone
  // with it.
  cancelAllTrans(*inner_);
  moveXY(*inner_, {.x = 0, .y = 0, .dur = hideTime, .func = std::move(onDone)});
}

}  // namespace jumblix::sports

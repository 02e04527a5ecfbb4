/*
 * Plays a fall and a comeback as a chain of tweens on the character's group, each step started by
 * the end of the one before. A fall goes straight down, after which the character peeks up and
 * rises, or to a side, after which it hangs from the top or leans in and hops home. All routes end
 * in finish, which frees the character and runs the stored callback. From charDoTrick until then
 * the character is marked busy.
 */
#include "kitchen/character/tricks.hpp"

#include "foundation/maths/lists.hpp"
#include "foundation/tweens/loops.hpp"
#include "kitchen/character/talk_balloon.hpp"
#include "kitchen/fridge/fridge.hpp"
#include "platform/time/clock.hpp"
#include "rig/actions/idle.hpp"
#include "rig/actions/kitchen_actions.hpp"
#include "rig/view/char_view.hpp"

namespace jumblix::kitchen {
namespace {

constexpr Millis longAgo = 20s;

/// A step that only waits, and is stopped with the others.
void after(Node& holder, Millis delay, Callback<> action) {
  // Without x or y the holder stays where it is. The slot of its own lets the wait run beside a
  // real move, as it does while the character rises in peekFromBelow.
  moveXY(holder, {.dur = delay, .slot = Slot::delay, .func = std::move(action)});
}

}  // namespace

// The clock starts at creation, so the better chance of a trick comes only after the first 20
// seconds. The table holds two ones among five values.
Tricks::Tricks(const RoomContext& room, CharHolder& character, TalkBalloon& balloon,
               const Fridge& fridge, const FridgeSlide& fridgeSlide)
    : room_(room),
      character_(character),
      holder_(character.group()),
      balloon_(balloon),
      fridge_(fridge),
      dishes_(room, character, fridgeSlide),
      sounds_(room.services, commonSoundsDir,
              {{"fall_down", "fall_down.mp3"}, {"fall_bang", "fall_bang.mp3"}}),
      potsBreak_(room.services, sounds_, commonSoundsDir, "pots_break", 3),
      slideIn_(room.services, sounds_, commonSoundsDir, "slide_in_", 2),
      randTableDoTrick_(createRandomTable(room.services, {1, 1, 0, 0, 0})),
      lastTrickTime_(room.services.clock.now()) {}

bool Tricks::willDoTrick() {
  if (room_.state.inZoomMode()) return false;
  Random& random = room_.services.random;
  const bool isDue = room_.services.clock.now() - lastTrickTime_ > longAgo;
  // The draws stop at the first success, so the table is asked only when the others fail. If it
  // yields a one two times in five, the chance is 1/8 + 7/8 × 2/5 = 47.5 percent, and about 74
  // percent once a trick is due.
  return (isDue && random.oneIn(2)) || random.oneIn(8) || randTableDoTrick_.giveRandomValue() == 1;
}

void Tricks::charDoTrick(Callback<> onComplete) {
  // A zoom may have begun since the trick was decided.
  if (room_.state.inZoomMode()) return fs_idle(character_.view());

  onComplete_ = std::move(onComplete);
  lastTrickTime_ = room_.services.clock.now();
  // Comes before the reset, since a tween still running could overwrite the rotation.
  cancelAllTrans(holder_);
  holder_.rotation = 0;
  character_.busy = true;
  // The delay leaves the balloon up for the first moments of the fall.
  balloon_.hide(300ms);
  room_.services.random.oneIn(2) ? fallDown() : fallToSide();
}

void Tricks::fallDown() {
  moveXY(holder_, {.y = charHome.y + 1400,
                   .dur = 700ms,
                   .ease = Ease::inQuad,
                   .func = then(&Tricks::peekFromBelow)});
  rotateLoop(holder_, {.value1 = -1.5, .value2 = 1.5, .dur = 200ms});
  sounds_.playSound("fall_down", {.delay = 150ms});
  crash(Fall::down, 500ms);
}

void Tricks::peekFromBelow() {
  // The disliking face lasts into the rise and gives way to idle 250 ms after the rise has begun.
  const auto startRising = [this] {
    slideIn_.play();
    after(holder_, 250ms, {life_, [this] { fs_idle(character_.view()); }});
  };
  const auto standUp = [this, startRising] {
    moveXY(holder_, {.y = charHome.y,
                     .dur = 400ms,
                     .del = 400ms,
                     .ease = Ease::outQuad,
                     .start = {life_, startRising},
                     .func = then(&Tricks::finish)});
  };
  // Straightens the holder after the wobble that fallDown set going.
  rotateObj(holder_, {.rot = 0, .dur = 100ms});
  // Waits a second out of sight, then comes up to 600 below home, the height at which it peeks.
  moveXY(holder_, {.y = charHome.y + 600,
                   .dur = 350ms,
                   .del = 1000ms,
                   .ease = Ease::outQuad,
                   .start = then(&Tricks::showDislike),
                   .func = {life_, standUp}});
}

void Tricks::fallToSide() {
  const Fall side = randChoose(room_.services.random, {Fall::left, Fall::right});
  // Half the time it returns from the top. Otherwise it leans in after a pause, from the side to
  // which it fell.
  const auto comeBack = [this, side] {
    if (room_.services.random.oneIn(2)) return hangFromTop();
    after(holder_, 800ms, {life_, [this, side] { leanInFrom(side); }});
  };
  rotateObj(holder_, {.rot = side == Fall::left ? -90 : 90,
                      .dur = 1400ms,
                      .ease = Ease::inQuad,
                      .func = {life_, comeBack}});
  sounds_.playSound("fall_down", {.delay = 300ms});
  crash(side, 900ms);
}

void Tricks::hangFromTop() {
  // With a visible top of 0 and a height of 700 this is -780. The move below adds 840, so the
  // upside-down character hangs at 60.
  const double aboveScreen = room_.layout.visible.top - character_.height() - 80;
  const auto withdraw = [this, aboveScreen] {
    moveXY(holder_, {.y = aboveScreen,
                     .dur = 300ms,
                     .del = 500ms,
                     .ease = Ease::outQuad,
                     .func = then(&Tricks::riseFromBelow)});
  };
  holder_.rotation = 180;
  holder_.y = aboveScreen;
  moveXY(holder_, {.y = aboveScreen + 840,
                   .dur = 400ms,
                   .del = 200ms,
                   .ease = Ease::outQuad,
                   .start = slideInDisliking(),
                   .func = {life_, withdraw}});
}

void Tricks::riseFromBelow() {
  fs_idle(character_.view());
  k_smile(character_.view());
  holder_.rotation = 0;
  // The jump from top to bottom goes unseen, as both places are off screen. This route never
  // changes x, so only y has to be brought home.
  holder_.y = room_.layout.visible.bottom + character_.height();
  moveXY(holder_, {.y = charHome.y,
                   .dur = 400ms,
                   .del = 200ms,
                   .ease = Ease::outQuad,
                   .start = {life_, [this] { slideIn_.play(); }},
                   .func = then(&Tricks::finish)});
}

void Tricks::leanInFrom(Fall side) {
  holder_.rotation = 0;
  // On the right the fridge column is the reference instead of the screen's edge. The 300 is
  // subtracted on both sides, and the lean of 25 degrees is mirrored.
  holder_.x = (side == Fall::left ? room_.layout.visible.left : fridge_.column().x) - 300;
  rotateObj(holder_, {.rot = side == Fall::left ? 25 : -25,
                      .dur = 450ms,
                      .ease = Ease::outQuad,
                      .start = slideInDisliking(),
                      .func = then(&Tricks::hopHome)});
}

void Tricks::hopHome() {
  // The hopping can stop anywhere between home and 25 below it, so a last short move settles y.
  const auto land = [this] {
    fs_idle(character_.view());
    moveXY(holder_, {.y = charHome.y, .dur = 100ms, .func = then(&Tricks::finish)});
  };
  rotateObj(holder_, {.rot = 0, .dur = 500ms, .del = 700ms, .ease = Ease::outQuad});
  moveXY(holder_, {.x = charHome.x, .dur = 1000ms, .del = 700ms, .func = {life_, land}});
  // Hops begin 140 ms after the sideways move and go on until land takes over y at 1700 ms.
  moveYLoop(holder_, {.value1 = charHome.y, .value2 = charHome.y + 25, .dur = 80ms, .del = 840ms});
}

void Tricks::finish() {
  // Cleared before the callback, so that what follows finds the character free.
  character_.busy = false;
  onComplete_();
}

void Tricks::crash(Fall direction, Millis delay) {
  sounds_.playSound("fall_bang", {.delay = delay});
  // The pots sound 100 ms after the bang and the dishes fly 80 ms after it: for a delay of 500 ms,
  // at 600 and 580.
  potsBreak_.play({.delay = delay + 100ms});
  dishes_.throwDishes(direction, delay + 80ms);
}

void Tricks::showDislike() {
  character_.view().setFace({.seq = randChoose(room_.services.random, {Expr::dislikeWithReturn,
                                                                       Expr::dislike2WithReturn})});
}

Callback<> Tricks::slideInDisliking() {
  return {life_, [this] {
            slideIn_.play();
            showDislike();
          }};
}

Callback<> Tricks::then(void (Tricks::*step)()) {
  return {life_, [this, step] { (this->*step)(); }};
}

}  // namespace jumblix::kitchen

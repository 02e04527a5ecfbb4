/*
 * Plays the two halves of a change of character as clips, and ties steam, paper and state changes
 * to frames of those clips. The leaving half has two ends, the character's clip and the fading of
 * its steam; they share one counter, and the stored callback runs when it reaches zero. The
 * arriving half moves the room's arrival state on to settling and leaves the last step to the
 * caller's callback.
 */
#include "dressing/character_switch.hpp"

#include "dressing/character_menu.hpp"
#include "dressing/room_character.hpp"
#include "dressing/room_context.hpp"
#include "dressing/star_paper.hpp"
#include "foundation/tweens/tweens.hpp"
#include "platform/particles/emitter.hpp"
#include "rig/actions/idle.hpp"

namespace jumblix::dressing {
namespace {

// Frames of the fly-up clip.
constexpr int steamFrame = 8;
constexpr int paperFrame = 13;

constexpr double steamRise = 1800;
constexpr Millis steamTime = 850ms;
constexpr Millis steamFadeTime = 450ms;

/// The way that the slide-in clip covers.
constexpr Point slideInWay{3289, 340};
/// The share of that clip after which the next character may be chosen.
constexpr double settlingShare = 0.7;

}  // namespace

void CharacterSwitch::flyOff(CharView& view, Callback<> onGone) {
  // Both are set before the clip starts, since its end and that of the steam report to onLeft.
  onGone_ = std::move(onGone);
  stillLeaving_ = 2;  // The character and its steam.

  view.y = characterPlace.y;  // It may not have finished sliding in.
  d_flyUp(view, {.sounds = room_.sounds.forActions(), .onComplete = {life_, [this] { onLeft(); }}});
  CurAnim* anim = view.curAnim();
  if (!anim) return;
  anim->addCustomEvent(steamFrame, {life_, [this, &view] { blowSteam(view.position()); }});
  anim->addCustomEvent(paperFrame, {life_, [this] { paper_.fly(); }});
}

void CharacterSwitch::blowSteam(Point feet) {
  auto& steam = room_.group->add<Emitter>("dressing/em_steam_feet.json");
  // The steam was just added to the room's group, so the menu is raised again to stay above it.
  menu_.toFront();
  steam.setPosition(feet + Point{0, 100});
  moveXY(steam, {.y = steam.y - steamRise, .dur = steamTime, .ease = Ease::outQuad});

  const auto vanish = [this, &steam] {
    steam.remove();
    onLeft();
  };
  // The fade waits 850 - 450 = 400 ms, so it ends together with the rise at 850 ms.
  gradualAlpha(steam, {.alpha = 0,
                       .dur = steamFadeTime,
                       .del = steamTime - steamFadeTime,
                       .func = {life_, vanish}});
}

void CharacterSwitch::onLeft() {
  if (--stillLeaving_ == 0) onGone_();
}

void CharacterSwitch::slideIn(CharView& view, Callback<> onArrival) {
  room_.arrival = Arrival::slidingIn;
  // The clip starts from the current place, so the character must first stand one whole way off:
  // 3289 to the right of its place and 340 below it.
  view.setPosition(characterPlace + slideInWay);

  const auto arrive = [this, &view, onArrival = std::move(onArrival)] {
    fs_idle(view, {.skipFace = SkipFace::first});
    paper_.slideIn();
    onArrival();
  };
  d_slide_in(view, {.sounds = room_.sounds.forActions(),
                    .startX = fromCurrent,
                    .startY = fromCurrent,
                    .onComplete = {life_, arrive}});
  CurAnim* anim = view.curAnim();
  if (!anim) return;
  // With a last frame of 50, this falls on frame 35.
  anim->addCustomEvent(static_cast<int>(std::lround(settlingShare * anim->lastFrame())),
                       {life_, [this] { room_.arrival = Arrival::settling; }});
}

}  // namespace jumblix::dressing

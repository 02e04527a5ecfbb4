/*
 * Runs two habits on timers: singing after a quiet spell, and asking for the bike once the intake
 * calls for a workout. Singing polls at a fixed beat, while WorkoutPrompt books one wait at a time
 * and decides at its end. A balloon that has faded out starts the next wait, which ties the prompt
 * to TalkBalloon.
 */
#include "kitchen/character/pastimes.hpp"

#include "foundation/touch/drag.hpp"
#include "kitchen/character/attention.hpp"
#include "kitchen/character/feeding.hpp"
#include "kitchen/character/talk_balloon.hpp"
#include "platform/time/clock.hpp"
#include "platform/time/timers.hpp"
#include "rig/actions/idle.hpp"
#include "rig/view/char_view.hpp"

namespace jumblix::kitchen {

Singing::Singing(const RoomContext& room, CharHolder& character)
    : services_(room.services), character_(character) {
  drawPause();
  services_.timers.every(3000ms, life_, [this] { tick(); });
}

void Singing::drawPause() {
  pause_ = Millis(services_.random.between(9000, 12000));
}

void Singing::tick() {
  const Millis now = services_.clock.now();
  // Checked only every 3000 ms, so the pause is in effect rounded up: one of 10000 ms that began
  // on a tick ends at the fourth tick, after 12000 ms.
  if (character_.canSing() && now - character_.lastSingTime > pause_) {
    character_.lastSingTime = now;
    CharView& view = character_.view();
    idleBody(view);
    view.setFace({.seq = Expr::sing, .onComplete = {life_, [&view] { returnToIdle(view); }}});
  }
  if (services_.random.oneIn(4)) drawPause();
}

WorkoutPrompt::WorkoutPrompt(const RoomContext& room, const Parts& parts)
    : services_(room.services), parts_(parts) {
  // Food hints count too: any balloon that fades out restarts the full wait.
  parts.balloon.onHidden = {life_, [this] { setTimerForWorkout(Wait::normal); }};
  setTimerForWorkout(Wait::normal);
}

void WorkoutPrompt::setTimerForWorkout(Wait wait) {
  Random& random = services_.random;
  const Millis delay(wait == Wait::retry ? random.between(1500, 2500)
                                         : random.between(13000, 20000));
  timer_.replaceWith(services_.timers.after(delay, life_, [this] { check(); }));
}

void WorkoutPrompt::check() {
  if (!parts_.balloon.isHidden()) return;  // Its hiding starts the next wait.

  const Handle<Node> watched = parts_.attention.getObjToLookAt().target;
  if (!parts_.feeding.needsWorkout()) return setTimerForWorkout(Wait::normal);

  const CharHolder& character = parts_.character;
  // A face busy with something else, or a focus on some object, only postpones the question by 1.5
  // to 2.5 seconds.
  const bool isIdle = isAnyOf(character.face().getSeq(), Expr::simpleNoIris, Expr::sing);
  if (!isIdle || !character.isAtCounter() || (watched && isFocus(*watched))) {
    return setTimerForWorkout(Wait::retry);
  }
  parts_.balloon.showBike();
}

}  // namespace jumblix::kitchen

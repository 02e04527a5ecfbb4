/*
 * Runs a set of repetitions as a state machine over set_. Swipes, from the player or from the
 * demonstrating hand, enter at onSwipe; startHalf plays one half of the clip and hangs frame
 * events and a completion callback on it. Those drive the rest: onTrigger flips the posture and
 * counts, checkEnd reports the result, and onHalfComplete lets in a queued swipe. Beside this,
 * onRepsFrame watches how long the player idles between halves.
 */
#include "sports/gym/rep_engine.hpp"

#include "foundation/services.hpp"
#include "platform/time/timers.hpp"
#include "rig/actions/expressions.hpp"
#include "rig/view/char_view.hpp"
#include "sports/footsteps.hpp"
#include "sports/input_catcher.hpp"

namespace jumblix::sports {
namespace {

constexpr int frameTrigger = 4;  // Before the end of a half.
constexpr int colourHoldFrames = 10;
constexpr Millis demoStartDelay = 500ms;
constexpr Millis counterDelay = 100ms;

}  // namespace

RepEngine::RepEngine(const SportParams& params, Group& group, CharView& view,
                     const RepConfig& config)
    : params_(params),
      group_(group),
      view_(view),
      config_(config),
      initPos_(params.sport.initPos.value()),
      counterText_(params.services, group, {.total = config.totalNumReps}),
      sounds_(params.services),
      faces_(params, view, config.totalNumReps),
      hints_(params.helpHand, group, {config.demoHandX, halfH}),
      frameListener_(params.services.frames) {
  loadFootsteps(sounds_);
  view.face().look();
}

// The old set and both timers go before the new pose is taken, so that nothing left from an
// earlier run acts on this one. The counter starts at 1 because it shows the repetition under way,
// not the number done.
void RepEngine::start(bool firstTime) {
  set_ = {};
  hints_.stop();
  demoTimer_.cancel();
  counterTimer_.cancel();
  takeStartPose(firstTime);
  view_.setPosition(config_.charPlace);
  counterText_.setCount(1);
  clearFlash();

  if (params_.skipDemo) {
    prepareToStart(false);
  } else {
    params_.SPC.onStartDemo(group_);
    demoTimer_ = params_.services.timers.after(demoStartDelay, life_, [this] {
      set_.phase = Phase::demo;
      demonstrate(true);
    });
  }
  frameListener_.set(life_, [this] { onRepsFrame(); });
}

void RepEngine::takeStartPose(bool skipTransition) {
  playRepetition(view_, config_.animId, {.skipTransition = skipTransition, .firstTime = true});
  set_.curPos = initPos_;
}

void RepEngine::demonstrate(bool first) {
  const RepPosition dir = getOppositeDir(set_.curPos);
  hints_.demonstrate(dir, first, {life_, [this, dir] { onSwipe(dir); }});
}

// Puts the set back to waiting, so swipes are refused until onFinishCountDown. The start pose is
// taken again once the demonstration is hidden.
void RepEngine::prepareToStart(bool demoInterrupted) {
  set_ = {};
  set_.curPos = initPos_;
  demoTimer_.cancel();

  const auto afterHideDemo = [this](bool /*interrupted*/) {
    takeStartPose(true);
    view_.setFace();
  };
  params_.SPC.prepareToStart(group_,
                             {.whistle = config_.whistle,
                              .demoInterrupted = demoInterrupted,
                              .onAfterHideDemo = {life_, afterHideDemo},
                              .onFinishCountDown = {life_, [this] { onFinishCountDown(); }}});
}

void RepEngine::onFinishCountDown() {
  params_.control.setSwipeReceiver({life_, [this](RepPosition dir) { onSwipe(dir); }});
  params_.control.setActive(true);
  set_.phase = Phase::playing;
  faces_.onGo();
}

void RepEngine::onSwipe(RepPosition dir) {
  if (!accepts(dir)) return;

  if (!set_.isBusy) {
    startHalf(dir);
  } else if (!set_.queuedDir) {
    set_.queuedDir = dir;
  }
}

bool RepEngine::accepts(RepPosition dir) const {
  if (set_.phase != Phase::playing && set_.phase != Phase::demo) return false;

  // With a neutral start pose the very first swipe of the real set may go either way, even towards
  // initPos_.
  const bool neutralStart = params_.sport.isPosNeutral && set_.phase == Phase::playing &&
                            set_.numReps == 0 && set_.halfCount == 0 && !set_.isBusy;
  return dir != set_.curPos || neutralStart;
}

void RepEngine::startHalf(RepPosition dir) {
  const bool isFirstHalf = dir != initPos_;
  const bool isDemo = set_.phase == Phase::demo;
  const RepHalf& half = params_.sport.parts.value()[isFirstHalf ? 0 : 1];

  view_.cleanFaceTimer();
  playRepetition(view_, config_.animId,
                 {.playPart = isFirstHalf ? RepPart::firstHalf : RepPart::secondHalf,
                  .sounds = actionSounds_,
                  .onComplete = {life_, [this, &half] { onHalfComplete(half); }}});
  CurAnim* anim = view_.curAnim();
  if (!anim) return;  // The room is being left.

  // Read before set_.pace.onHalfStarted() below reports the new half, and kept by value for the
  // callback.
  const bool earnsGreen = !isDemo && !isFirstHalf && !set_.pace.isRepSlow();
  anim->addCustomEvent(anim->startFr, {life_, [this, &half, isDemo, earnsGreen] {
                                         faces_.showEffort(half, set_.numReps, isDemo);
                                         if (earnsGreen) flash(TextColor::green);
                                       }});
  // For a last frame of 40 the trigger comes at 36 and checkEnd at 40, so the final repetition is
  // counted first and its clip still plays out before the result is reported.
  anim->addCustomEvent(anim->lastFrame() - frameTrigger, {life_, [this, dir] { onTrigger(dir); }});
  anim->addCustomEvent(anim->lastFrame(), {life_, [this] { checkEnd(); }});

  // Until the trigger, the posture counts as the one being left. After a neutral start curPos can
  // equal dir, so it is set here and not assumed.
  set_.curPos = getOppositeDir(dir);
  set_.isBusy = true;
  set_.pace.onHalfStarted();
  clearFlash();
  if (!isDemo) hints_.stop();
  onAction();
}

void RepEngine::onTrigger(RepPosition dir) {
  if (set_.phase == Phase::waiting) return;  // What is left of an interrupted demonstration.

  set_.curPos = dir;
  if (set_.phase == Phase::demo) {
    // Counting down from 4, the first three halves each call for the next one and the fourth ends
    // the demonstration. curPos has to be flipped before this, as demonstrate takes the next
    // direction from it.
    --set_.demoHalvesLeft == 0 ? prepareToStart(false) : demonstrate(false);
  } else if (++set_.halfCount == 2) {
    set_.halfCount = 0;
    countRep();
  }
}

void RepEngine::onHalfComplete(const RepHalf& half) {
  if (set_.numReps > 0) set_.pace.tighten();
  if (set_.phase == Phase::playing) faces_.waitAfter(half, set_.numReps);

  // isBusy must be cleared first, or the queued swipe would just be queued again. That swipe
  // passes accepts once more, so a direction that matches the new posture is dropped.
  set_.isBusy = false;
  if (const auto dir = std::exchange(set_.queuedDir, std::nullopt)) onSwipe(*dir);
}

void RepEngine::countRep() {
  set_.pace.onRepCounted();
  if (++set_.numReps == config_.totalNumReps) {
    set_.phase = Phase::done;
  } else {
    counterTimer_.replaceWith(params_.services.timers.after(
        counterDelay, life_, [this] { counterText_.setCount(set_.numReps + 1); }));
  }
  clearFlash();
  params_.loseWeight(config_.weightLossPerRep);
}

void RepEngine::checkEnd() {
  if (set_.phase != Phase::done) return;

  const int total = config_.totalNumReps;
  const int slow = set_.pace.numSlowReps();
  const int stars = starsForReps(slow, total);
  params_.sportComplete({.stars = stars, .performance = Reps{total - slow, total}});
  stars > 0 ? doExprForSuccess(view_) : doExprForFail(view_);
}

void RepEngine::onRepsFrame() {
  if (set_.phase != Phase::playing) return;

  if (!set_.isBusy) {
    const RepPace::Verdict verdict = set_.pace.idleFrame();
    if (verdict.tooSlow) flash(TextColor::red);
    if (verdict.needsHelp) {
      hints_.remind(getOppositeDir(set_.curPos), {life_, [this] { set_.pace.onHelpEnded(); }});
    }
  }
  // Counts during a half too, so a colour lasts ten frames of play unless clearFlash comes
  // earlier.
  if (set_.colourHold > 0 && --set_.colourHold == 0) clearFlash();
}

void RepEngine::flash(TextColor color) {
  counterText_.setColor(color);
  set_.colourHold = colourHoldFrames;
}

void RepEngine::clearFlash() {
  counterText_.setColor(TextColor::normal);
  set_.colourHold = 0;
}

}  // namespace jumblix::sports

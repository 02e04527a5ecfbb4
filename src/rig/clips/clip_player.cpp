/*
 * Takes a clip from its request to the end of its last pass. A new play first tweens the rig to
 * its starting pose, then steps one frame per call of animateFrame, firing the frame's events
 * before the pose is set. checkFrame moves the state on, and endPass decides between another pass
 * and the end. Callbacks may start or stop clips along the way, so current_ is looked at again
 * before posing.
 */
#include "rig/clips/clip_player.hpp"

#include "animations/clip_library.hpp"
#include "foundation/tweens/tweens.hpp"
#include "platform/core/journal.hpp"
#include "rig/clips/pose_applier.hpp"
#include "rig/view/char_view.hpp"
#include "rig/view/posing.hpp"
#include "rig/voice.hpp"

namespace jumblix {
namespace {

using State = CurAnim::State;

// A start of 50 with a first key of 20 gives 30, so the inner group begins at 20 + 30 = 50.
double rootOffset(const RootStart& start, double current, std::optional<double> firstKey) {
  if (!firstKey || std::holds_alternative<std::monostate>(start)) return 0;
  const double* given = std::get_if<double>(&start);
  return (given ? *given : current) - *firstKey;
}

void fixRootOffsets(CurAnim& anim, const CharView& view) {
  const Keyframe* first = findPrevAvailableFrame(anim.clip.track(TrackId::root), anim.startFr);
  if (!first) return;
  const auto placeOf = [&view](RootUse use) {
    return use == RootUse::onChar ? view.position() : view.parts.inside->position();
  };
  anim.charOffX = rootOffset(anim.startX, placeOf(anim.useXPos).x, first->x);
  anim.charOffY = rootOffset(anim.startY, placeOf(anim.useYPos).y, first->y);
}

bool wantsAnotherPass(const CurAnim& anim) {
  // playedTimes counts the running pass too: with loops at 3, the third pass is the last. Values
  // below 1 set no limit.
  if (anim.loops >= 1 && anim.playedTimes >= anim.loops) return false;
  return !anim.loopUnderCondition || anim.loopUnderCondition();
}

}  // namespace

CurAnim* ClipPlayer::initAnim(std::string_view id, AnimOptions options) {
  if (view_.removed() || !view_.visible || !view_.rig.running) return nullptr;
  if (current_ && !current_->clip.soft && !options.stopsAll) return nullptr;
  // Loaded before anything is touched, so an unknown clip leaves the running one in place.
  std::optional<Clip> clip = loadClip(id);
  if (!clip) {
    view_.platform().journal.missing("clip " + std::string(id));
    return nullptr;
  }

  view_.rig.voice.clearPrevAnim();
  cancelTrans(view_, Slot::moveX);
  current_ = std::make_shared<CurAnim>(id, std::move(*clip), std::move(options));
  fixRootOffsets(*current_, view_);
  return current_.get();
}

void ClipPlayer::stopAnim(AfterStop after) {
  if (view_.removed() || !view_.rig.running) return;
  if (std::exchange(current_, nullptr)) view_.rig.voice.clearPrevAnim();
  if (after == AfterStop::keepPosture) {
    stopAllCharTransitions(view_);
  } else {
    resetPosture(view_);
  }
}

void ClipPlayer::animateFrame() {
  if (current_) checkFrame();
  // Any callback may have replaced or stopped the play: go on with what the view holds now.
  if (!current_ || view_.removed()) return;

  // A play that a callback has just started is still in startTrans, so its transition begins in
  // this same display frame.
  CurAnim& anim = *current_;
  if (anim.state == State::run) return applyFrame(view_, anim);
  if (anim.state != State::startTrans) return;

  if (anim.skipTransition) {
    anim.state = State::endTrans;
    return stopAllCharTransitions(view_);
  }
  // Set before the tween starts, or an arrival reported within the call would be overwritten and
  // the play would wait for good.
  anim.state = State::waitForTrans;
  // Held weakly, so a late arrival neither keeps a replaced play alive nor advances its successor.
  startTransition(view_, anim, {view_, [play = std::weak_ptr(current_)] {
                                  if (const auto arrived = play.lock()) {
                                    arrived->state = State::endTrans;
                                  }
                                }});
}

void ClipPlayer::checkFrame() {
  const std::shared_ptr<CurAnim> anim = current_;
  switch (anim->state) {
    case State::startTrans: anim->frame = anim->startFr; [[fallthrough]];
    case State::waitForTrans:
      if (!anim->skipTransition) anim->actionOnTrans();
      return;
    case State::endTrans:
      anim->state = State::run;
      // One short of the start, because the step below raises it: a play from 1 to 3 shows 1, 2
      // and 3, and ends its pass on reaching 4.
      anim->frame = anim->startFr - 1;
      [[fallthrough]];
    case State::run:
      if (++anim->frame > anim->lastFrame()) return endPass(anim);
      anim->fireEvents();
  }
}

// The step from the last frame back to the first takes no display frame of its own.
void ClipPlayer::endPass(const std::shared_ptr<CurAnim>& anim) {
  const bool again = wantsAnotherPass(*anim);
  if (current_ != anim) return;

  if (!again) {
    // Cleared first, so that a clip started by either completion is not refused on account of this
    // one, nor wiped out afterwards.
    current_.reset();
    anim->onCompleteLoop();
    anim->onComplete();
    return;
  }
  ++anim->playedTimes;
  anim->frame = anim->startFr;
  anim->fireEvents();
  if (current_ == anim) anim->onCompleteLoop();
}

}  // namespace jumblix

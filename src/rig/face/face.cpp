/*
 * Shows a character's expression as a sprite sequence and keeps irises, voice and timing in step
 * with it. set stores the caller's completion and show starts the sequence. Sprite events come
 * back through onSpriteEvent, which starts the voice, follows the art's offset, and at the end
 * goes on to a following sequence or runs the completion. Front faces also blink, on a timer that
 * renews itself.
 */
#include "rig/face/face.hpp"

#include "platform/core/journal.hpp"
#include "platform/time/timers.hpp"
#include "rig/face/layering.hpp"
#include "rig/face/sequences.hpp"
#include "rig/params/head.hpp"
#include "rig/view/char_view.hpp"
#include "rig/voice.hpp"

namespace jumblix {
namespace {

constexpr double smallFrontArtScale = 0.6;
constexpr int shortestBlinkGapMs = 4000;
constexpr int longestFirstBlinkGapMs = 8000;
constexpr int longestBlinkGapMs = 9000;

// Reads the front posture whatever the face's own, and needs an id whose parameters include
// feeding.
FeedingParams feedingOf(CharID id) {
  return *faceParams(id, Posture::front).feeding;
}

}  // namespace

Face::Face(Birth birth, CharView& view, FaceSize size)
    : Group(birth, "face"), view_(view), kind_{view.charID, view.side, size} {
  const FaceParams params = faceParams(kind_.id, kind_.posture, view.skin.size());
  normal_ = {params.at.x, params.at.y};
  sprite_ = add<Sprite>(ImageSheet(), loadSequences());
  sprite_->setPosition(normal_);
  if (kind_.isFront() && size == FaceSize::small) sprite_->setScale(1 / smallFrontArtScale);
  sprite_->spriteListener.set(*this, [this](const SpriteEvent& event) { onSpriteEvent(event); });
  eyes_ = add<Eyes>(params, size);

  if (kind_.isFront()) blinkAfter(longestFirstBlinkGapMs);
  resume();
}

std::vector<Sequence> Face::loadSequences() {
  std::vector<Sequence> sequences;
  for (ExprSequence& one : kind_.size == FaceSize::large
                               ? largeFaceSequences(platform(), kind_.id)
                               : smallFaceSequences(platform(), kind_.id, kind_.posture)) {
    scripts_[one.expr] = {one.voice, one.next};
    sequences.push_back(std::move(one.sequence));
  }
  return sequences;
}

void Face::set(SetFaceParams params) {
  if (removed()) return;
  exprUniqueId_ = std::move(params.exprUniqueId);
  onComplete_ = params.onComplete;
  // Here the time is stored when the expression and its chained sequences have ended, just before
  // the caller's completion.
  if (params.storeExprTime) {
    onComplete_ = {*this, [this, seq = params.seq, onComplete = params.onComplete] {
                     view_.vars.exprTime.setExprTime(seq);
                     onComplete();
                   }};
  }
  show(params.seq, params.frame);
  // Assigned after show, which clears the listener of the expression before.
  listener_ = std::move(params.listener);
}

void Face::show(Expr seq, std::optional<int> frame) {
  if (!scripts_.contains(seq)) {
    // Resting in its place lets whoever waits for the end go on.
    platform().journal.missing("expression " + std::string(nameOf(seq)));
    seq = Expr::simpleNoIris;
  }
  ++shows_;
  seq_ = seq;
  listener_ = {};
  sprite_->setSequence(nameOf(seq));
  if (frame) {
    sprite_->setFrame(*frame);
  } else {
    sprite_->play();
  }

  // The offset depends on the frame, so it is worked out once the sequence and frame are set.
  sprite_->setPosition(normal_ + spriteOffset(kind_, seq, sprite_->frame()));
  eyes_->visible = showsIrises(kind_, seq);
  eyes_->setCeiling(irisCeiling(kind_, seq));
  // Stored at the start for these two, whether or not the caller asked for it.
  if (isAnyOf(seq, Expr::refuse, Expr::hungry)) view_.vars.exprTime.setExprTime(seq);
}

void Face::onSpriteEvent(const SpriteEvent& event) {
  const int shown = shows_;
  listener_(event);
  // If the listener freed the face or showed something else, the event belongs to an expression
  // that is gone.
  if (removed() || shows_ != shown) return;

  switch (event.phase) {
    case SpriteEvent::Phase::began: return onBegan();
    case SpriteEvent::Phase::ended: return onEnded();
    default: return sprite_->setPosition(normal_ + spriteOffset(kind_, seq_, frame()));
  }
}

void Face::onBegan() {
  if (!view_.visible) return;
  if (const std::string_view voice = scripts_.at(seq_).voice; !voice.empty()) {
    view_.rig.voice.playSoundFromCharTable(voice);
  } else {
    view_.rig.voice.stopSoundFromCharTable();
  }
}

void Face::onEnded() {
  // A chained sequence leaves onComplete_ waiting, so that it runs after the last one.
  if (const std::optional<Expr> next = scripts_.at(seq_).next) return show(*next);
  // Emptied before the call, because the completion may set a new expression with a completion of
  // its own.
  std::exchange(onComplete_, {})();
}

void Face::blinkAfter(int longestMs) {
  const Millis gap{platform().random.between(shortestBlinkGapMs, longestMs)};
  platform().timers.after(gap, *this, [this] {
    // A completion may be waiting for the end of the resting face, and must not be lost.
    if (view_.visible && (forceBlink || (atRest() && !onComplete_))) {
      // A forced blink drops a completion that is still waiting; without force there is none at
      // this point.
      onComplete_ = {};
      show(Expr::blink);
    }
    // Renewed also when this blink was skipped, or blinking would end for good.
    blinkAfter(longestBlinkGapMs);
  });
}

double Face::mouthY() const {
  return feedingOf(kind_.id).mouthY;
}

double Face::drinkY() const {
  return feedingOf(kind_.id).drinkY.value_or(mouthY());
}

std::optional<double> Face::drinkRadius() const {
  return feedingOf(kind_.id).drinkRadius;
}

void Face::pause() {
  if (std::exchange(paused_, true)) return;
  sprite_->spriteListener.pause();
  sprite_->pause();
  eyes_->cancelLookTimers();
}

void Face::resume() {
  if (!std::exchange(paused_, false)) return;
  sprite_->spriteListener.resume();
  look();
}

void Face::onFree() {
  // Both are dropped without being run, which lets go of what they hold.
  listener_ = {};
  onComplete_ = {};
}

}  // namespace jumblix

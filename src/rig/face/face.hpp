#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/display/sprite.hpp"
#include "rig/face/eyes.hpp"
#include "rig/face/face_kind.hpp"

namespace jumblix {

class CharView;

struct SetFaceParams {
  Expr seq = Expr::simpleNoIris;
  std::optional<int> frame;  ///< Shows this frame and stands still.
  /// Hears every event of the sequence itself, not of those that it runs on into.
  Callback<void(const SpriteEvent&)> listener;
  /// When the sequence and all that it runs on into are over. Dropped when another is set first.
  Callback<> onComplete;
  bool storeExprTime = false;  ///< Stamps the view's expression clock at the end.
  std::string exprUniqueId;    ///< A room's tag, which the face keeps until the next setFace.
};

/// The expression sprite with the eyes above it. Sequences bring their own voices, and may run on
/// into others; a front face blinks by itself. It is driven through CharView::setFace.
class Face : public Group {
public:
  Face(Birth birth, CharView& view, FaceSize size);

  /// Blinks over any expression, which ends there without its completion.
  bool forceBlink = false;

  void set(SetFaceParams params);
  Expr getSeq() const { return seq_; }
  bool atRest() const { return seq_ == Expr::simpleNoIris; }
  int frame() const { return sprite_->frame(); }
  int getSeqLastFrame() const { return sprite_->numFrames(); }
  const std::string& exprUniqueId() const { return exprUniqueId_; }

  bool isCorrect(FaceSize size) const { return size == kind_.size; }
  bool mouthIsOpen() const { return seq_ == Expr::openMouth; }
  bool isChewing() const { return isAnyOf(seq_, Expr::chewLong, Expr::chewShort); }
  bool canDrink() const { return !isAnyOf(seq_, Expr::spit, Expr::burned, Expr::burnedAndRefuse); }
  bool canEat() const { return canDrink() && seq_ != Expr::drink; }

  /// Of a front face: heights from the floor at scale 1, and the reach of a straw.
  double mouthY() const;
  double drinkY() const;
  std::optional<double> drinkRadius() const;

  Eyes& eyes() const { return *eyes_; }
  void look(LookParams params = {}) { eyes_->look(std::move(params)); }

  /// A paused face stands still, and neither speaks nor runs on nor completes.
  void pause();
  /// Sets the eyes wandering. The sprite waits for the next sequence.
  void resume();

private:
  struct Script {
    std::string_view voice;
    std::optional<Expr> next;
  };

  std::vector<Sequence> loadSequences();
  void show(Expr seq, std::optional<int> frame = {});
  void onSpriteEvent(const SpriteEvent& event);
  void onBegan();
  void onEnded();
  void blinkAfter(int longestMs);
  void onFree() override;

  CharView& view_;  // An ancestor: not to be touched once the face is removed.
  FaceKind kind_;
  std::map<Expr, Script> scripts_;
  Handle<Sprite> sprite_;
  Handle<Eyes> eyes_;
  Point normal_;
  Expr seq_ = Expr::simpleNoIris;
  Callback<void(const SpriteEvent&)> listener_;
  Callback<> onComplete_;
  std::string exprUniqueId_;
  int shows_ = 0;  // Tells whether a listener has set another sequence.
  bool paused_ = true;
};

}  // namespace jumblix

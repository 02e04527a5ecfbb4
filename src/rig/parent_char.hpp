#pragma once

#include "rig/view/char_view.hpp"

namespace jumblix {

/// The current character on screen: its views, of which one is shown and animated.
class ParentChar {
public:
  CharID id() const { return front_->charID; }
  CharView& front() const { return *front_; }
  /// The side view, or null. The sports room always has one.
  CharView* right() const { return right_.get(); }

  CharView& getActive() const;
  /// The view that was active is hidden, its body switched off and its tweens and clip stopped; the
  /// new one takes its place. Answers the active view.
  CharView& setActive(Posture side);

private:
  friend class CharacterModule;

  /// Those that exist, the front view first.
  std::vector<Handle<CharView>> views() const;

  Owned<CharView> front_;
  Owned<CharView> right_;
  Posture activeSide_ = Posture::front;
};

}  // namespace jumblix

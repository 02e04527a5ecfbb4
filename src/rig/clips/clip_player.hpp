#pragma once

#include <memory>
#include <string_view>

#include "rig/clips/cur_anim.hpp"

namespace jumblix {

class CharView;

enum class AfterStop { resetPosture, keepPosture };

/// Plays one clip at a time on a view, a clip frame to a display frame.
class ClipPlayer {
public:
  explicit ClipPlayer(CharView& view) : view_(view) {}

  /// Answers the new play, to be labelled and given its events at once. Null when none started:
  /// the view is hidden, or the character is paused.
  CurAnim* initAnim(std::string_view id, AnimOptions options = {});
  /// No completion runs. Does nothing while the character is paused.
  void stopAnim(AfterStop after = AfterStop::resetPosture);
  /// Null while no clip plays. Not to be kept beyond the present call.
  CurAnim* curAnim() const { return current_.get(); }

  /// One display frame: steps the clip, fires its events and poses the rig.
  void animateFrame();
  /// Lets go of the play and all that its callbacks hold, without touching the rig.
  void discard() { current_.reset(); }

private:
  void checkFrame();
  void endPass(const std::shared_ptr<CurAnim>& anim);

  CharView& view_;
  // Shared, because a frame's events may replace the play that fires them.
  std::shared_ptr<CurAnim> current_;
};

}  // namespace jumblix

#pragma once

#include "rig/actions/action_sounds.hpp"
#include "rig/clips/cur_anim.hpp"
#include "rig/view/char_vars.hpp"

namespace jumblix {

class CharView;

struct FlyUpParams {
  ActionSounds sounds;  ///< With "char_exit".
  Callback<> onComplete;
};

struct SlideInParams {
  ActionSounds sounds;  ///< With "char_enter".
  RootStart startX;
  RootStart startY;
  Callback<> onComplete;
};

enum class Reaction { dislike = 1, neutral = 2, like = 3 };

struct ReactParams {
  Reaction reaction = Reaction::like;
  ReactArea area = ReactArea::body;
  bool colorChanged = false;
  Callback<> onComplete;
};

/// These two end with their clips, "dress_fly_up" and "dress_slide_in", and start no idle loop.
void d_flyUp(CharView& view, const FlyUpParams& params = {});
void d_slide_in(CharView& view, const SlideInParams& params = {});

/// The reaction to a new garment or to a tap. It ends in the idle loop, with the face at rest.
void d_react(CharView& view, const ReactParams& params = {});

}  // namespace jumblix

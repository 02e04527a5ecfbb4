#pragma once

#include <functional>
#include <string_view>

#include "rig/actions/motion.hpp"

// What the motions on foot and on boards are made of.

namespace jumblix {

/// How far the view goes on at that clip frame. It is asked afresh every frame.
using Step = std::function<double(int frame)>;

/// The caller's frames and completion, for one pass.
AnimOptions onePass(const MotionParams& params);
/// The same with the caller's loops.
AnimOptions passes(const MotionParams& params);

/// Starts a clip that moves the view on with each of its frames.
CurAnim* startMoving(CharView& view, std::string_view clip, AnimOptions options, const Step& step);
/// The same, and also during the start transition, for which the step is asked with frame 0.
CurAnim* keepMoving(CharView& view, std::string_view clip, AnimOptions options, const Step& step);
void addStep(CharView& view, CurAnim& anim, const Step& step);

/// Plays only if the sport allows sounds by then.
Callback<> sportSound(CharView& view, std::function<void()> play);

}  // namespace jumblix

#pragma once

#include "rig/actions/motion.hpp"

// Skateboard and skis on the side view, the snowboard on the front view. Their steps do not depend
// on the view's scale. Jumps, stops and the snowboard's trip are labelled with their own names, and
// trips sound "hit1" and its like.

namespace jumblix {

void s_skateboard_idle(CharView& view, const MotionParams& params = {});
void s_skateboard_roll(CharView& view, const MotionParams& params = {});
void s_skateboard_jump(CharView& view, const MotionParams& params = {});
void s_skateboard_trip(CharView& view, const MotionParams& params = {});
void s_skateboard_stop(CharView& view, const MotionParams& params = {});
/// No clip: the sway of one who stands on the board.
void s_skateboard_still(CharView& view);

void s_skiing_loop(CharView& view, const MotionParams& params = {});
void s_skiing_jump(CharView& view, const MotionParams& params = {});
void s_skiing_trip(CharView& view, const MotionParams& params = {});
void s_skiing_through_ball(CharView& view, const MotionParams& params = {});
void s_skiing_stop(CharView& view, const MotionParams& params = {});

void f_snowboard_loop(CharView& view, const MotionParams& params = {});
void f_snowboard_jump(CharView& view, const MotionParams& params = {});
void f_snowboard_trip(CharView& view, const MotionParams& params = {});
void f_snowboard_stop(CharView& view, const MotionParams& params = {});

}  // namespace jumblix

#pragma once

#include "rig/actions/motion.hpp"

// The side view on foot. Steps are the view's runSpeed times its absolute scale.

namespace jumblix {

/// Without a start frame, these three take over from a running stride where it matches.
void s_run(CharView& view, const MotionParams& params = {});
void s_runFast(CharView& view, const MotionParams& params = {});
void s_stopRun(CharView& view, const MotionParams& params = {});

/// Labelled "jump".
void s_jump(CharView& view, const MotionParams& params = {});
/// Labelled "trip". Its sounds are "hurdle_hit" and "trip".
void s_trip(CharView& view, const MotionParams& params = {});

}  // namespace jumblix

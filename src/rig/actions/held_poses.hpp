#pragma once

#include "rig/actions/exercises.hpp"

namespace jumblix {

/// Starts the idle motions that suit the pose in which that part of the exercise has ended.
void holdPose(CharView& view, RepAction action, const RepParams& played);

}  // namespace jumblix

#pragma once

#include "characters/ids.hpp"
#include "rig/view/rot_limits.hpp"

namespace jumblix {

struct HeadLimits {
  RotLimit headGr;
  RotLimit headNeckGr;
};

/// How far the head can tilt before it would leave its hood, or push its jaw through the chest.
HeadLimits headRotLimits(CharID id, Posture posture, SizeClass size);

}  // namespace jumblix

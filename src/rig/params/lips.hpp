#pragma once

#include "rig/params/head.hpp"

namespace jumblix {

/// Where the front faces are drawn to purse their lips round a straw, in the head group.
inline constexpr PerCharacter<RigPoint> drinkingLips{
    {{5, 26}, {0, -82}, {8, -22}, {0, -52}, {-3, -60}, {-3, -52}}};

}  // namespace jumblix

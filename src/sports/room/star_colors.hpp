/*
 * Defines a gold and a grey as compile-time constants from 0 to 255 channels.
 */
#pragma once

#include "foundation/colors.hpp"

namespace jumblix::sports {

inline constexpr Color goldStarColor = convertColorFrom255(255, 204, 0);
inline constexpr Color greyStarColor = convertColorFrom255(232, 232, 232);

}  // namespace jumblix::sports

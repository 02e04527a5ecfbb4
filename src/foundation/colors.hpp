#pragma once

#include <algorithm>

#include "platform/core/color.hpp"

namespace jumblix {

/// Each component is held within 0 to 255, and its share is rounded up to three decimals.
constexpr Color convertColorFrom255(int red, int green, int blue) {
  const auto share = [](int value) {
    const int thousandths = (std::clamp(value, 0, 255) * 1000 + 254) / 255;
    return thousandths / 1000.0;
  };
  return {share(red), share(green), share(blue)};
}

inline constexpr Color beigeColor = convertColorFrom255(220, 208, 196);
inline constexpr Color floorColor = convertColorFrom255(203, 192, 181);
inline constexpr Color skyTopColor = convertColorFrom255(215, 233, 224);
inline constexpr Color skyBotColor = convertColorFrom255(227, 240, 229);

}  // namespace jumblix

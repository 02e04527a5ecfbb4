#pragma once

#include "platform/core/color.hpp"

namespace jumblix {

/// Each component is rounded up to three decimals.
constexpr Color from255(int r, int g, int b) {
  const auto share = [](int value) { return (value * 1000 + 254) / 255 / 1000.0; };
  return {share(r), share(g), share(b)};
}

}  // namespace jumblix

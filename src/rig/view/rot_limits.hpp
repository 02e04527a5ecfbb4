#pragma once

#include <algorithm>
#include <optional>

namespace jumblix {

/// In degrees. Where the bounds cross, `min` wins.
struct RotLimit {
  std::optional<double> min;
  std::optional<double> max;

  double hold(double angle) const {
    if (max) angle = std::min(angle, *max);
    return min ? std::max(angle, *min) : angle;
  }
};

struct RotLimits {
  RotLimit armR, armL;
  RotLimit armRBot, armLBot;
  RotLimit bodyGr;
  RotLimit headGr, headNeckGr;
};

}  // namespace jumblix

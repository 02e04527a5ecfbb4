#pragma once

#include <array>
#include <string>

#include "platform/core/time.hpp"

namespace jumblix::sports {

/// What it takes to win one, two and three stars. They fall where less is better.
using StarThresholds = std::array<double, 3>;

/// 0 to 3. A value equal to a threshold earns it.
int calculateStars(const StarThresholds& thresholds, double value);

/// In whole seconds, from "0:00" to "9:59".
std::string getTimeDisplay(Millis time);

}  // namespace jumblix::sports

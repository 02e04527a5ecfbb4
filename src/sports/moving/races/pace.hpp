#pragma once

#include <optional>

#include "platform/core/time.hpp"

// What the rhythm of the taps asks of the runner and of the cyclist. Each rule takes the average
// interval of a TapHistory.

namespace jumblix::sports {

enum class Gait { normal, fast };

struct Pace {
  Gait gait;
  double runSpeed;  ///< In that gait.
};

/// Nothing when the runner is to stop. Right between the gaits he keeps the one that he has.
std::optional<Pace> paceFor(std::optional<Millis> interval, Gait gait);

inline constexpr double minCadence = 25;
inline constexpr double maxCadence = 180;

/// The cadence to aim for next: 0, or a multiple of 5 that is not far from the present `target`.
double targetCadenceFor(std::optional<Millis> interval, double target);

}  // namespace jumblix::sports

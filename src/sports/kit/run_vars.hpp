#pragma once

#include "platform/core/time.hpp"

namespace jumblix::sports {

/// How the rhythm of the taps becomes a speed, in running and on the bike.
struct RunVars {
  int tapHistoryMaxLength = 5;
  Millis maxTapHistoryTime = 2000ms;  ///< An older tap is forgotten.

  double minSpeedNormal = 30;
  double maxSpeedNormal = 50;
  Millis minAverageBetweenTapsNormal = 300ms;
  Millis maxAverageBetweenTapsNormal = 600ms;

  double minSpeedFast = 60;
  double maxSpeedFast = 80;
  Millis minAverageBetweenTapsFast = 150ms;
  Millis maxAverageBetweenTapsFast = minAverageBetweenTapsNormal;
};

constexpr RunVars setRunVars() {
  return {};
}

}  // namespace jumblix::sports

#pragma once

#include <deque>
#include <optional>

#include "sports/kit/run_vars.hpp"

namespace jumblix::sports {

inline constexpr RunVars runVars = setRunVars();

/// The rhythm of the last few taps.
class TapHistory {
public:
  void add(Millis now);
  /// Forgets the old taps.
  void prune(Millis now);
  void clear() { taps_.clear(); }

  /// The gaps between the taps and the time since the last one, averaged. Nothing once the child
  /// has stopped tapping.
  std::optional<Millis> averageInterval(Millis now) const;

private:
  std::deque<Millis> taps_;
};

/// Slower than the slowest rhythm that keeps the character going.
constexpr bool isTooSlow(Millis interval) {
  return !reached(runVars.maxAverageBetweenTapsNormal, interval);
}

}  // namespace jumblix::sports

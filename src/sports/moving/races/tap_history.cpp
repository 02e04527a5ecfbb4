/*
 * Keeps the times of recent taps, oldest first, and averages their rhythm up to the present
 * moment.
 */
#include "sports/moving/races/tap_history.hpp"

namespace jumblix::sports {

void TapHistory::add(Millis now) {
  if (std::ssize(taps_) == runVars.tapHistoryMaxLength) taps_.pop_front();
  taps_.push_back(now);
}

void TapHistory::prune(Millis now) {
  std::erase_if(taps_,
                [now](Millis tap) { return !reached(runVars.maxTapHistoryTime, now - tap); });
}

std::optional<Millis> TapHistory::averageInterval(Millis now) const {
  if (taps_.empty() || isTooSlow(now - taps_.back())) return std::nullopt;
  // With taps at 0, 200 and 400 ms and now at 500, two gaps and the wait make 500 / 3, about 167
  // ms. Between taps the average therefore grows.
  return (now - taps_.front()) / static_cast<double>(taps_.size());
}

}  // namespace jumblix::sports

/*
 * Follows the touches through the fixed order, and falls back to zero after a wrong or late one.
 */
#include "shell/menus/hidden_sequence.hpp"

namespace jumblix {

bool HiddenSequence::touch(HiddenArea area, Millis now) {
  constexpr Millis longestPause = 3s;
  if (matched_ == unlockAllSequence.size()) return false;

  const bool inTime = matched_ == 0 || !reached(now, lastMatch_ + longestPause);
  // Carrot, orange, carrot counts 1, 2, 0: the last carrot is not taken as a new beginning.
  matched_ = inTime && area == unlockAllSequence.at(matched_) ? matched_ + 1 : 0;
  lastMatch_ = now;
  return matched_ == unlockAllSequence.size();
}

}  // namespace jumblix

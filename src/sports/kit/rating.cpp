/*
 * Turns a sport's result into stars and a time into text.
 */
#include "sports/kit/rating.hpp"

#include <algorithm>

#include "foundation/maths/numbers.hpp"

namespace jumblix::sports {

int calculateStars(const StarThresholds& thresholds, double value) {
  if (thresholds[2] == thresholds[1]) return 0;

  // The last two thresholds give the direction. With {6, 3, 0} less is better, and a 4 passes 6
  // but not 3, for one star.
  const bool lessIsBetter = thresholds[2] < thresholds[1];
  int stars = 0;
  for (const double threshold : thresholds) {
    if (lessIsBetter ? value > threshold : value < threshold) break;
    ++stars;
    if (value == threshold) break;
  }
  return stars;
}

std::string getTimeDisplay(Millis time) {
  constexpr double longest = 9 * 60 + 59;
  const int seconds = static_cast<int>(std::clamp(roundNumber(time / 1s), 0.0, longest));
  // The extra zero makes 65 seconds "1:05".
  return std::to_string(seconds / 60) + (seconds % 60 < 10 ? ":0" : ":") +
         std::to_string(seconds % 60);
}

}  // namespace jumblix::sports

#pragma once

#include <optional>
#include <vector>

#include "platform/core/geometry.hpp"
#include "platform/core/time.hpp"
#include "platform/platform.hpp"

namespace jumblix {

/// Held within the bounds that are given. Should they cross, `min` wins.
constexpr double inRange(double value, std::optional<double> min, std::optional<double> max = {}) {
  if (max && value > *max) value = *max;
  return min && value < *min ? *min : value;
}

enum class Mapping { straight, inverted };

/// Holds the value within `inMin` to `inMax` and maps that range onto `outMin` to `outMax`, which
/// may fall. An input range without any length gives the middle of the output range.
double twoDistMatch(double value, double inMin, double inMax, double outMin, double outMax,
                    Mapping mapping = Mapping::straight);
/// The same, onto a range of times.
Millis twoDistMatch(double value, double inMin, double inMax, Millis outMin, Millis outMax,
                    Mapping mapping = Mapping::straight);

/// How long the way takes at `spd` units per 100 ms. Without a positive speed, no time at all.
Millis setDuration(double distance, double spd);
Millis setDuration(Point from, Point to, double spd);

inline double findDistance(double a, double b) {
  return std::abs(a - b);
}

inline double findDistanceXY(Point a, Point b) {
  return (a - b).length();
}

constexpr int sign(double number, int ofZero = 1) {
  if (number == 0) return ofZero;
  return number > 0 ? 1 : -1;
}

/// Wrapped into 1 to `total`.
int normalize(int n, int total);

/// The smaller of the two plus a random whole number, up to their difference.
double randRange(Random& random, double a, double b);

/// A half rounds up.
double roundNumber(double number, int places = 0);

/// The nearest multiple of the step; a half rounds down. Nothing for a negative number.
std::optional<double> getNumberClosestToStep(double number, double step);

enum class DigitOrder { mostSignificantFirst, leastSignificantFirst };

/// A number of one digit keeps its sign; a longer one loses it.
std::vector<int> extractDigitsFromNumber(int number,
                                         DigitOrder order = DigitOrder::mostSignificantFirst);

enum class Direction { incr, decr };

struct SwingingValue {
  double value = 0;
  Direction direction = Direction::incr;
};

/// One step of a value that swings between two bounds, and rests for a step where it turns.
SwingingValue animateValue(SwingingValue now, double low, double high, double step);

}  // namespace jumblix

/*
 * Maps, rounds, wraps and steps plain numbers. The functions keep no state; animateValue takes the
 * last step's result and returns the next.
 */
#include "foundation/maths/numbers.hpp"

#include "platform/core/random.hpp"

namespace jumblix {

double twoDistMatch(double value, double inMin, double inMax, double outMin, double outMax,
                    Mapping mapping) {
  // Equal bounds would make the share below a division by zero.
  if (inMin == inMax) return (outMin + outMax) / 2;

  const double held = std::min(std::max(value, inMin), inMax);
  // 12 within 10 to 20 has a share of 0.2; onto 0 to 100 that gives 20, or 80 when inverted.
  const double share = (held - inMin) / (inMax - inMin);
  return mapping == Mapping::inverted ? std::lerp(outMax, outMin, share)
                                      : std::lerp(outMin, outMax, share);
}

Millis twoDistMatch(double value, double inMin, double inMax, Millis outMin, Millis outMax,
                    Mapping mapping) {
  return Millis{twoDistMatch(value, inMin, inMax, outMin.count(), outMax.count(), mapping)};
}

Millis setDuration(double distance, double spd) {
  // 300 units at a speed of 50 take 600 ms.
  return spd > 0 ? Millis{100 * std::abs(distance) / spd} : Millis{0};
}

Millis setDuration(Point from, Point to, double spd) {
  return setDuration(findDistanceXY(from, to), spd);
}

int normalize(int n, int total) {
  if (total < 1) return n;
  // The remainder takes the sign of n, so with a total of 5, -1 gives 4, 0 gives 5 and 6 gives 1.
  // A total below 1 returns n as it is.
  const int remainder = n % total;
  return remainder > 0 ? remainder : remainder + total;
}

double randRange(Random& random, double a, double b) {
  return std::min(a, b) + random.between(0, static_cast<int>(findDistance(a, b)));
}

double roundNumber(double number, int places) {
  const double factor = std::pow(10.0, places);
  // Taking the floor sends halves up for negative numbers too: -2.5 gives -2.
  return std::floor(number * factor + 0.5) / factor;
}

std::optional<double> getNumberClosestToStep(double number, double step) {
  if (number < 0 || step <= 0) return std::nullopt;
  const double below = step * std::floor(number / step);
  return number - below > step / 2 ? below + step : below;
}

std::vector<int> extractDigitsFromNumber(int number, DigitOrder order) {
  if (number > -10 && number < 10) return {number};

  std::vector<int> digits;
  // Each digit is made positive by itself, as the lowest int has no positive counterpart. -42
  // gives 4, 2.
  for (int rest = number; rest != 0; rest /= 10) digits.push_back(std::abs(rest % 10));
  if (order == DigitOrder::mostSignificantFirst) std::ranges::reverse(digits);
  return digits;
}

// Turns before a step would reach a bound: from 0 to 10 in steps of 4, the value goes 0, 4, 8, 8,
// 4, 4, 8. Near the low bound a rising value always moves, or a range too narrow for the step
// would turn it back and forth on the spot.
SwingingValue animateValue(SwingingValue now, double low, double high, double step) {
  const bool nearLow = now.value <= low + step;
  if (now.direction == Direction::decr) {
    if (nearLow) return {now.value, Direction::incr};
    return {now.value - step, Direction::decr};
  }
  if (nearLow || now.value < high - step) return {now.value + step, Direction::incr};
  return {now.value, Direction::decr};
}

}  // namespace jumblix

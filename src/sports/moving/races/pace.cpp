/*
 * Turns an average tap interval into a gait with its speed, or into the next cadence target. Both
 * rules map shorter intervals to higher speeds and keep no state: the caller passes in the present
 * gait or target.
 */
#include "sports/moving/races/pace.hpp"

#include "foundation/maths/numbers.hpp"
#include "sports/moving/races/tap_history.hpp"

namespace jumblix::sports {
namespace {

constexpr double maxTargetChange = 30;
constexpr double cadenceStep = 5;

double speedBetween(Millis interval, Millis quickest, Millis slowest, double top, double lowest) {
  return twoDistMatch(interval.count(), quickest.count(), slowest.count(), top, lowest);
}

}  // namespace

std::optional<Pace> paceFor(std::optional<Millis> interval, Gait gait) {
  if (!interval || isTooSlow(*interval)) return std::nullopt;

  const RunVars& v = runVars;
  // The limit depends on the present gait. A fast runner stays fast up to the longest fast
  // interval, while a normal one has to get below the shortest normal interval.
  const bool fast = gait == Gait::fast ? reached(v.maxAverageBetweenTapsFast, *interval)
                                       : !reached(*interval, v.minAverageBetweenTapsNormal);
  if (fast) {
    return Pace{Gait::fast,
                speedBetween(*interval, v.minAverageBetweenTapsFast, v.maxAverageBetweenTapsFast,
                             v.maxSpeedFast, v.minSpeedFast)};
  }
  return Pace{Gait::normal,
              speedBetween(*interval, v.minAverageBetweenTapsNormal, v.maxAverageBetweenTapsNormal,
                           v.maxSpeedNormal, v.minSpeedNormal)};
}

double targetCadenceFor(std::optional<Millis> interval, double target) {
  if (!interval) return 0;
  // From a standstill the first answer is 25, whatever the interval.
  if (target == 0) return minCadence;
  if (isTooSlow(*interval)) return 0;

  const double wanted = speedBetween(*interval, runVars.minAverageBetweenTapsFast,
                                     runVars.maxAverageBetweenTapsNormal, maxCadence, minCadence);
  // With taps that ask for 180, a target of 25 climbs through 55, 85, 115, 145 and 175 to 180.
  const double near = inRange(wanted, target - maxTargetChange, target + maxTargetChange);
  return getNumberClosestToStep(inRange(near, minCadence, maxCadence), cadenceStep).value_or(0);
}

}  // namespace jumblix::sports

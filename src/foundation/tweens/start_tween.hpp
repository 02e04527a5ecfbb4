#pragma once

#include "foundation/tweens/tweens.hpp"
#include "platform/time/tweens.hpp"

// What single tweens and the legs of loops have in common.
namespace jumblix {

/// Alpha and scale change by so little that speeds count them in tenths.
inline constexpr double tenths = 10;

/// Takes all but the target from `params`. `distance` is in the units of its `spd`.
void startTween(Node& node, const TweenTargets& targets, double distance, Slot naturalSlot,
                const TweenParams& params);

/// Keeps a loop's slot while its hook runs between two legs. The task ends if the hook stops the
/// slot or the node.
Task occupySlot(Node& node, Slot slot, int parentLvl);

Millis durationOf(double distance, std::optional<Millis> dur, std::optional<double> spd);

}  // namespace jumblix

/*
 * Turns a node by chains of tweens, as a pendulum or round and round. The func hook of each tween
 * starts the next, so stopping the current one ends the chain, without the pendulum's final func.
 */
#include <array>
#include <memory>

#include "foundation/maths/angles.hpp"
#include "foundation/tweens/loops.hpp"

namespace jumblix {
namespace {

constexpr int quartersPerSwing = 4;

/// Runs the quarter swing of that number, counted from 0 over the whole loop.
void swingQuarter(Node& node, const std::shared_ptr<const SwingParams>& params, int number) {
  const int quarter = number % quartersPerSwing;
  // With two swings asked for, number 8 gives quarter 0 and 8 / 4 = 2, so func runs and nothing
  // follows. Number 0 is exempt, so one swing plays even when times is 0.
  if (quarter == 0 && number > 0 && params->times && number / quartersPerSwing >= *params->times) {
    return params->func();
  }

  const bool outwards = quarter % 2 == 0;
  if (outwards) params->loopFunc();

  const double value2 = params->value2.value_or(-params->value1);
  const double center = params->center.value_or((params->value1 + value2) / 2);
  // With value1 = 10 alone the targets are 10, 0, -10 and 0.
  const std::array targets{params->value1, center, value2, center};
  rotateObj(node,
            {.rot = targets[quarter],
             .dur = params->dur,
             .del = number == 0 ? params->del : Millis{0},
             .ease = outwards ? Ease::outQuad : Ease::inQuad,
             .slot = params->slot,
             .parentLvl = params->parentLvl,
             .func = {node, [&node, params, number] { swingQuarter(node, params, number + 1); }}});
}

}  // namespace

void swingLoop(Node& node, SwingParams params) {
  if (node.removed()) return;
  swingQuarter(node, std::make_shared<const SwingParams>(std::move(params)), 0);
}

void rotateInfinitely(Node& node, const SpinParams& params) {
  SpinParams next = params;
  // Later turns use this copy, so that the delay comes before the first one only.
  next.del = 0ms;
  rotateObj(node, {.rot = node.rotation + (params.dir == Direction::incr ? fullTurn : -fullTurn),
                   .dur = params.dur,
                   .spd = params.spd,
                   .del = params.del,
                   .slot = params.slot,
                   .parentLvl = params.parentLvl,
                   .func = {node, [&node, next] { rotateInfinitely(node, next); }}});
}

}  // namespace jumblix

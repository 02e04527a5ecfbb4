/*
 * Keeps a group of nodes hopping, tipping or rocking until it is stopped. start() runs the first
 * cycle at once; cycle() sends the dancers off through dance(), and the landing of the first one
 * calls cycle() again, whose tweens then wait for the pause. stop() clears running_ and brings the
 * nodes back to rest.
 */
#include "kitchen/appliances/common/hover.hpp"

#include "foundation/tweens/loops.hpp"

namespace jumblix::kitchen {
namespace {

constexpr Millis riseTime = 150ms;
constexpr Millis rockTime = 80ms;

}  // namespace

void Hover::start(Callback<> onAnimateLoop) {
  if (std::exchange(running_, true)) return;
  onAnimateLoop_ = std::move(onAnimateLoop);
  cycle(0ms);
}

void Hover::stop() {
  if (!std::exchange(running_, false)) return;
  for (const Dancer& dancer : params_.dancers) {
    rotateObj(*dancer.node, {.rot = 0, .dur = dancer.restTime, .ease = dancer.turnBack});
    moveXY(*dancer.node, {.y = dancer.normalY, .dur = dancer.restTime, .ease = dancer.moveBack});
  }
}

void Hover::cycle(Millis delay) {
  onAnimateLoop_();
  // The callback may have called stop(), so running_ is read only after it.
  if (!running_) return;

  params_.onCycle();
  Callback<> next{life_, [this] { cycle(params_.pause); }};
  // Only the first dancer gets the callback, the others an empty one; otherwise each landing would
  // start a cycle of its own.
  for (const Dancer& dancer : params_.dancers) dance(dancer, delay, std::exchange(next, {}));
}

void Hover::dance(const Dancer& dancer, Millis delay, Callback<> onLanding) {
  Node& node = *dancer.node;
  const auto rise = [&](TweenParams tween, std::function<void()> fall) {
    tween.dur = riseTime;
    tween.del = delay;
    tween.ease = Ease::outQuad;
    tween.func = {node, std::move(fall)};
    return tween;
  };
  const TweenParams fall{
      .y = dancer.normalY, .rot = 0, .dur = params_.fallTime, .ease = Ease::outBounce};
  TweenParams landing = fall;
  landing.func = std::move(onLanding);

  // The fall starts after dance() has returned, so its parameters are captured by value.
  moveXY(node,
         rise({.y = dancer.normalY - dancer.lift}, [&node, landing] { moveXY(node, landing); }));
  if (dancer.tilt != 0) {
    rotateObj(node, rise({.rot = dancer.tilt}, [&node, fall] { rotateObj(node, fall); }));
  } else if (dancer.rock != 0) {
    rotateLoop(
        node,
        {.value1 = -dancer.rock, .value2 = dancer.rock, .decr = 1, .dur = rockTime, .del = delay});
  }
}

}  // namespace jumblix::kitchen

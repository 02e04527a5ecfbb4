/*
 * Sends a node from one side limit to the other, pass after pass, and puts it back at the starting
 * side in between. reappear places the node and picks its delay, height and flip, cross starts the
 * tween, and its completion calls afterPass, which begins again or ends with `func`. Cancelling
 * the tween of a pass ends the loop without `func`.
 */
#include <memory>

#include "foundation/display/edges.hpp"
#include "foundation/tweens/loops.hpp"
#include "foundation/tweens/start_tween.hpp"
#include "platform/core/random.hpp"

namespace jumblix {
namespace {

/// Lives in the completion of its current pass.
class Crossing : public std::enable_shared_from_this<Crossing> {
public:
  Crossing(Node& node, CrossingParams params)
      : node_(node), random_(node.platform().random), params_(std::move(params)) {}

  // With keepStartValues the first pass sets out from where the node stands and waits `del`. Later
  // passes all go through reappear.
  void begin() { params_.keepStartValues ? cross(params_.del) : reappear(); }

private:
  // Asked again for each pass, so a limit that has changed counts from the next one.
  double leftLimit() const {
    return params_.getLeftLimit ? params_.getLeftLimit()
                                : getXForLeftEdge(node_, -params_.safeArea);
  }

  double rightLimit() const {
    return params_.getRightLimit ? params_.getRightLimit()
                                 : getXForRightEdge(node_, params_.safeArea);
  }

  Millis between(Millis a, Millis b) {
    return a == b ? a : Millis{randRange(random_, a.count(), b.count())};
  }

  void reappear() {
    const Millis delay = between(params_.del1, params_.del2.value_or(params_.del1));
    node_.x = params_.dir == Direction::decr ? rightLimit() : leftLimit();
    if (params_.y1) node_.y = randRange(random_, *params_.y1, params_.y2.value_or(*params_.y1));
    // Flips the node relative to how it faces now, so the flips of earlier passes carry over.
    if (params_.randFlip && random_.oneIn(2)) node_.scaleBy(-1, 1);
    cross(delay);
  }

  void cross(Millis delay) {
    const double target = params_.dir == Direction::decr ? leftLimit() : rightLimit();
    // Measured from where the node really is, so a first pass that starts part of the way across
    // is timed for the rest only.
    const double distance = target - node_.x;
    moveXY(node_, {.x = target,
                   .dur = between(setDuration(distance, params_.spd1),
                                  setDuration(distance, params_.spd2.value_or(params_.spd1))),
                   .del = delay,
                   .slot = params_.slot,
                   .parentLvl = params_.parentLvl,
                   .func = {node_, [self = shared_from_this()] { self->afterPass(); }}});
  }

  void afterPass() {
    // A placeholder holds the slot while loopFunc runs. If the callback leaves the slot empty,
    // transActive is false and the loop ends with `func` even though the answer was goOn.
    const Task between = occupySlot(node_, params_.slot, params_.parentLvl);
    const bool goOn =
        params_.loopFunc() == LoopStep::goOn && transActive(node_, params_.slot, params_.parentLvl);
    between.cancel();
    // loopFunc may have removed the node; then neither another pass nor `func` follows.
    if (node_.removed()) return;
    goOn ? reappear() : params_.func();
  }

  Node& node_;
  Random& random_;
  CrossingParams params_;
};

}  // namespace

void moveXAndReappearLoop(Node& node, CrossingParams params) {
  if (!node.removed()) std::make_shared<Crossing>(node, std::move(params))->begin();
}

}  // namespace jumblix

/*
 * Runs one property of a node back and forth between two values, one tween per leg. runLeg starts
 * a tween whose completion calls afterLeg, and that starts the next leg or calls finish, which
 * restores what was asked for and reports the end. The loop stops when loopFunc says so, when its
 * legs are used up or when its narrowing range closes. The functions at the end pick the property
 * and its usual slot, and override the params that must not vary for it.
 */
#include <memory>

#include "foundation/tweens/loops.hpp"
#include "foundation/tweens/start_tween.hpp"

namespace jumblix {
namespace {

constexpr double hundredths = 100;
constexpr double defaultRestoreSpeed = 10;
constexpr Millis restoreScaleDuration = 150ms;

enum class Property { x, y, rotation, scale, alpha };

/// Lives in the completion of its current leg, and so ends when that leg is stopped.
class BackAndForth : public std::enable_shared_from_this<BackAndForth> {
public:
  // Fields are initialised in the order of their declaration: slot_ reads `params` before it is
  // moved from, and rising_ reads the moved copy. Reordering the fields would break this.
  BackAndForth(Node& node, Property property, Slot naturalSlot, LoopParams params)
      : node_(node),
        property_(property),
        slot_(params.slot.value_or(naturalSlot)),
        params_(std::move(params)),
        rising_(params_.value1 < params_.value2) {}

  void runLeg() {
    const double target = nextTarget();
    const Millis time = durationOf((target - value()) * unitsPerValue(), params_.dur, params_.spd);
    // The delay and the start callback are swapped for empty ones, so they serve the first leg
    // only. The completion captures a shared pointer, which is what keeps this object alive.
    startTween(node_, targetsFor(target), 0, slot_,
               {.dur = time * durationFactor_,
                .del = std::exchange(params_.del, 0ms),
                .ease = params_.ease,
                .parentLvl = params_.parentLvl,
                .start = std::exchange(params_.start, {}),
                .func = {node_, [self = shared_from_this()] { self->afterLeg(); }}});
  }

private:
  double value() const {
    switch (property_) {
      case Property::x: return node_.x;
      case Property::y: return node_.y;
      case Property::rotation: return node_.rotation;
      // Without an axis both scales are driven, and xScale stands for the two.
      case Property::scale: return params_.scaleAxis == Axis::y ? node_.yScale : node_.xScale;
      case Property::alpha: return node_.alpha;
    }
    return 0;
  }

  TweenTargets targetsFor(double target) const {
    switch (property_) {
      case Property::x: return {.x = target};
      case Property::y: return {.y = target};
      case Property::rotation: return {.rotation = target};
      case Property::alpha: return {.alpha = target};
      case Property::scale: break;
    }
    TweenTargets targets;
    if (params_.scaleAxis != Axis::y) targets.xScale = target;
    if (params_.scaleAxis != Axis::x) targets.yScale = target;
    return targets;
  }

  // Distances are scaled up before a speed is applied to them: going from 1 to 1.2 in scale counts
  // as 20.
  double unitsPerValue() const {
    if (property_ == Property::scale) return hundredths;
    return property_ == Property::alpha ? tenths : 1;
  }

  // A given startValue decides the first leg only. After that the farther end is chosen: between 0
  // and 100, a node at 100 goes to 0, and one at 30 goes to 100. A tie goes to value2.
  double nextTarget() {
    const bool firstIsFarther =
        findDistance(value(), params_.value1) > findDistance(value(), params_.value2);
    const LoopEnd end = std::exchange(params_.startValue, std::nullopt)
                            .value_or(firstIsFarther ? LoopEnd::value1 : LoopEnd::value2);
    return end == LoopEnd::value1 ? params_.value1 : params_.value2;
  }

  void afterLeg() {
    // Runs 1, 2, 1, 2, so it is 2 whenever a there-and-back pair is complete.
    legOfPair_ = legOfPair_ % 2 + 1;
    // The finished leg no longer holds the slot, so a placeholder does while loopFunc runs. If the
    // callback cancels it, the loop ends here without finish.
    const Task between = occupySlot(node_, slot_, params_.parentLvl);
    const LoopStep step = params_.loopFunc(legOfPair_);
    if (!between.pending()) return;

    between.cancel();
    // Both answers change state, so just one is asked for each leg. With `times` 3, countLeg
    // reaches 1, 2 and 3, and the third leg is the last.
    if (step == LoopStep::goOn && (isNarrowing() ? narrow() : countLeg())) return runLeg();
    finish();
  }

  // With `times` 10 and startDecrRatio 0.5, five legs are counted before narrowing starts. From
  // then on countLeg is no longer asked, and the range alone ends the loop.
  bool isNarrowing() const {
    if (params_.decr <= 0) return false;
    if (!params_.times || !params_.startDecrRatio) return true;
    return currentRun_ >= std::max(1, static_cast<int>(*params_.startDecrRatio * *params_.times));
  }

  /// Both answer whether another leg follows.
  bool countLeg() { return !params_.times || ++currentRun_ < *params_.times; }

  // Both ends move in once per pair. From 0 and 100 with `decr` 30 the range becomes 30 to 70,
  // then 60 to 40, which has crossed and ends the loop.
  bool narrow() {
    if (legOfPair_ == 1) return true;
    double& low = rising_ ? params_.value1 : params_.value2;
    double& high = rising_ ? params_.value2 : params_.value1;
    low += params_.decr;
    high -= params_.decr;
    durationFactor_ *= params_.decrDurRatio;
    return low <= high;
  }

  // Restoring a scale or a position takes a tween, which is handed `func` for its completion. A
  // rotation is set at once, and `func` is then called directly.
  void finish() {
    TweenParams last{.slot = slot_, .parentLvl = params_.parentLvl, .func = params_.func};
    if (params_.restoreToScaleX || params_.restoreToScaleY) {
      last.xSc = params_.restoreToScaleX;
      last.ySc = params_.restoreToScaleY;
      last.dur = restoreScaleDuration;
      return scaleObj(node_, last);
    }
    if (params_.restoreTo && (property_ == Property::x || property_ == Property::y)) {
      (property_ == Property::x ? last.x : last.y) = params_.restoreTo;
      last.spd = params_.spd.value_or(defaultRestoreSpeed);
      return moveXY(node_, last);
    }
    if (params_.restoreTo && property_ == Property::rotation) node_.rotation = *params_.restoreTo;
    if (params_.dontCancelTransAtEnd) occupySlot(node_, slot_, params_.parentLvl);
    params_.func();
  }

  Node& node_;  // Owns every leg, so it is never reached after its end.
  Property property_;
  Slot slot_;
  LoopParams params_;
  bool rising_;
  int legOfPair_ = 0;
  int currentRun_ = 0;
  double durationFactor_ = 1;
};

// runLeg calls shared_from_this, so the object must be made by make_shared. The pointer here is
// temporary; the completion callback is the lasting owner.
void startLoop(Node& node, Property property, Slot naturalSlot, LoopParams params) {
  std::make_shared<BackAndForth>(node, property, naturalSlot, std::move(params))->runLeg();
}

}  // namespace

// Replaces whatever ease the caller chose, unlike moveYLoop.
void moveXLoop(Node& node, LoopParams params) {
  params.ease = Ease::linear;
  startLoop(node, Property::x, Slot::moveX, std::move(params));
}

void moveYLoop(Node& node, LoopParams params) {
  startLoop(node, Property::y, Slot::moveY, std::move(params));
}

void rotateLoop(Node& node, LoopParams params) {
  startLoop(node, Property::rotation, Slot::rotation, std::move(params));
}

void scaleLoop(Node& node, LoopParams params) {
  // Without narrowing, `times` alone limits the legs.
  params.decr = 0;
  startLoop(node, Property::scale, Slot::scale, std::move(params));
}

void alphaLoop(Node& node, LoopParams params) {
  params.value1 = inRange(params.value1, 0, 1);
  params.value2 = inRange(params.value2, 0, 1);
  params.decr = 0;
  params.ease = Ease::linear;
  startLoop(node, Property::alpha, Slot::alpha, std::move(params));
}

}  // namespace jumblix

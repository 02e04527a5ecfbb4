/*
 * Runs tweens from a list that advance() moves on by the clock. Both to() and drive() go through
 * add(), which stores a function that makes the step function; for nodes that step is a Journey.
 * Without a delay the step is made at once, otherwise in the first advance() after the delay.
 * Finished and cancelled tweens are erased at the end of advance().
 */
#include "platform/time/tweens.hpp"

#include <algorithm>
#include <cmath>

#include "platform/display/graphic.hpp"
#include "platform/time/clock.hpp"

namespace jumblix {
namespace {

/// The way of one node from where it is now to its targets.
class Journey {
public:
  Journey(Node& node, const TweenTargets& to) : node_(&node) {
    track(node.x, to.x);
    track(node.y, to.y);
    track(node.xScale, to.xScale);
    track(node.yScale, to.yScale);
    track(node.rotation, to.rotation);
    track(node.alpha, to.alpha);
    if (to.width) width_ = {node.width(), *to.width};
    if (to.height) height_ = {node.height(), *to.height};
    if (auto* graphic = to.fill ? dynamic_cast<Graphic*>(&node) : nullptr) {
      track(graphic->fill.r, to.fill->r);
      track(graphic->fill.g, to.fill->g);
      track(graphic->fill.b, to.fill->b);
    }
  }

  void operator()(double share) const {
    for (const auto& [value, span] : fields_) *value = span.at(share);
    if (width_) node_->setWidth(width_->at(share));
    if (height_) node_->setHeight(height_->at(share));
  }

private:
  struct Span {
    double from;
    double to;
    double at(double share) const { return std::lerp(from, to, share); }
  };

  void track(double& value, std::optional<double> target) {
    if (target) fields_.emplace_back(&value, Span{value, *target});
  }

  Node* node_;  // The tween's owner, so never used after its end.
  std::vector<std::pair<double*, Span>> fields_;
  std::optional<Span> width_;
  std::optional<Span> height_;
};

}  // namespace

Task Tweens::to(Node& node, const TweenTargets& targets, TweenTiming timing) {
  return add(node, std::move(timing), [&node, targets] { return Apply(Journey(node, targets)); });
}

Task Tweens::drive(Owner owner, TweenTiming timing, std::function<void(double)> apply) {
  return add(std::move(owner), std::move(timing), [apply = std::move(apply)] { return apply; });
}

Task Tweens::add(Owner owner, TweenTiming timing, std::function<Apply()> readStartValues) {
  Task task(std::move(owner));
  if (!task.pending()) return task;

  const Millis delay = std::max(Millis{0}, timing.delay);
  Apply apply = delay > 0ms ? Apply() : readStartValues();
  tweens_.push_back({.task = task,
                     .start = clock_.now() + delay,
                     .timing = std::move(timing),
                     .readStartValues = std::move(readStartValues),
                     .apply = std::move(apply)});
  return task;
}  // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks): the function moved into the list above

int Tweens::count() const {
  return static_cast<int>(
      std::ranges::count_if(tweens_, [](const Tween& tween) { return tween.task.pending(); }));
}

void Tweens::advance() {
  const std::size_t existing = tweens_.size();
  // Tweens that callbacks add lie past `existing` and wait for the next call; push_back on a deque
  // leaves the reference to the running one valid.
  for (std::size_t i = 0; i < existing; ++i) advance(tweens_[i]);
  std::erase_if(tweens_, [](const Tween& tween) { return !tween.task.pending(); });
}

void Tweens::advance(Tween& tween) {
  const Millis now = clock_.now();
  if (!tween.task.pending() || !reached(now, tween.start)) return;

  if (!std::exchange(tween.started, true)) {
    tween.timing.onStart();
    if (!tween.task.pending()) return;
    // Still empty only for a delayed tween. It is read after onStart, so what that changes in the
    // node counts towards the start values.
    if (!tween.apply) tween.apply = tween.readStartValues();
  }

  const Millis time = tween.timing.time;
  // A time of zero or less is over here, so the division below never sees it. With a start of 1000
  // ms and a time of 500 ms, 1200 ms gives 0.4 before easing.
  const bool over = !(time > 0ms) || reached(now, tween.start + time);
  tween.apply(over ? 1 : eased(tween.timing.ease, (now - tween.start) / time));
  // The step may have cancelled the task, and then onComplete is not called.
  if (over && tween.task.pending()) {
    tween.task.cancel();
    tween.timing.onComplete();
  }
}

}  // namespace jumblix

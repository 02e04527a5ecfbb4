/*
 * Tweens a chosen set of node and mask properties by the clock time that passes between frames.
 * ImprovedTrans keeps the Tween objects in running_, and each listens to frames by itself: advance
 * adds up the time, play runs the callbacks in order and show writes the values. Handles reach a
 * tween through a weak pointer, so using one whose tween is gone does nothing.
 */
#include "foundation/tweens/improved_trans.hpp"

#include <array>

#include "platform/core/journal.hpp"
#include "platform/time/clock.hpp"

namespace jumblix {
namespace {

// Ties an optional target to the functions that read and write its value on a node, so that one
// loop can handle them all.
struct Property {
  std::optional<double> TransTargets::*target;
  double (*get)(const Node&);
  void (*set)(Node&, double);
};

// The field is a template argument, so the lambdas capture nothing and convert to plain function
// pointers.
template <double Node::*field>
constexpr Property ofNode(std::optional<double> TransTargets::*target) {
  return {target, [](const Node& node) { return node.*field; },
          [](Node& node, double value) { node.*field = value; }};
}

template <double Mask::*field>
constexpr Property ofMask(std::optional<double> TransTargets::*target) {
  // Without a mask the defaults of Mask are read and writes are skipped, yet the tween still runs
  // its time and its callbacks.
  return {target, [](const Node& node) { return node.mask.value_or(Mask{}).*field; },
          [](Node& node, double value) {
            if (node.mask) *node.mask.*field = value;
          }};
}

constexpr auto properties = std::to_array<Property>({
    ofNode<&Node::x>(&TransTargets::x),
    ofNode<&Node::y>(&TransTargets::y),
    {&TransTargets::width, [](const Node& node) { return node.width(); },
     [](Node& node, double value) { node.setWidth(value); }},
    {&TransTargets::height, [](const Node& node) { return node.height(); },
     [](Node& node, double value) { node.setHeight(value); }},
    ofNode<&Node::xScale>(&TransTargets::xScale),
    ofNode<&Node::yScale>(&TransTargets::yScale),
    ofNode<&Node::alpha>(&TransTargets::alpha),
    ofNode<&Node::rotation>(&TransTargets::rotation),
    ofMask<&Mask::x>(&TransTargets::maskX),
    ofMask<&Mask::y>(&TransTargets::maskY),
    ofMask<&Mask::xScale>(&TransTargets::maskScaleX),
    ofMask<&Mask::yScale>(&TransTargets::maskScaleY),
    ofMask<&Mask::rotation>(&TransTargets::maskRotation),
});

}  // namespace

class ImprovedTrans::Tween : public std::enable_shared_from_this<Tween> {
public:
  Tween(Node& node, const TransTargets& targets, TransParams params, Way way)
      : node_(node),
        params_(std::move(params)),
        previousFrame_(node.platform().clock.now()),
        listener_(node.platform().frames) {
    for (const Property& property : properties) {
      const std::optional<double> given = targets.*property.target;
      if (!given) continue;
      Span span{&property, property.get(node), *given};
      // The delta is applied before the swap. For a node at 100 and a target of 50, `to` runs from
      // 100 to 150 with `delta`, and `from` runs from 150 to 100.
      if (params_.delta) span.end += span.start;
      if (way == Way::from) std::swap(span.start, span.end);
      spans_.push_back(span);
    }
    // The node jumps to its starting values at once, before any delay has passed.
    if (way == Way::from) show(0);
    // A callback may start a tween, which drops those that are over: this one too.
    listener_.set(life_, [this] { shared_from_this()->advance(); });
  }

  const Task& task() const { return task_; }
  void setActive(bool active) { active_ = active; }

  // Leaves the values as they were last shown and calls none of the callbacks.
  void cancel() {
    task_.cancel();
    listener_.clear();
  }

private:
  struct Span {
    const Property* property;
    double start;
    double end;
  };

  void advance() {
    // The handle carries the task too, so it may have been cancelled there; the listener stops on
    // the next frame.
    if (!task_.pending()) return cancel();
    const Millis now = node_->platform().clock.now();
    // The time of the last frame is updated even while paused. After a pause of 500 ms the tween
    // goes on with the step of one frame and doesn't leap ahead.
    const Millis step = now - std::exchange(previousFrame_, now);
    if (!active_) return;

    if (!node_) {
      node_->platform().journal.print("Transition Warning: Object Missing. Cancelling transition.");
      return cancel();
    }
    passed_ += step;
    // What exceeds the delay is not lost: with a delay of 100 ms and 116 ms passed, the tween
    // starts at 16 ms.
    if (passed_ > params_.delay) play(passed_ - params_.delay);
  }

  void play(Millis elapsed) {
    // Swapped for an empty callback, so it runs once although play is called frame after frame.
    // The callback may cancel the tween, hence the test that follows.
    std::exchange(params_.onStart, {})();
    if (!task_.pending()) return;

    const bool over = reached(elapsed, params_.time);
    // The exact end values are written first, so that onFrac and onComplete both see them on the
    // last frame.
    if (over) show(1);
    // A fraction above 1 turns onFrac off. With 0.5 and a time of 400 ms it runs on the frame that
    // reaches 200 ms, before the values of that frame are written unless the tween is over.
    if (params_.fraction <= 1 && reached(elapsed, params_.fraction * params_.time)) {
      std::exchange(params_.onFrac, {})();
      if (!task_.pending()) return;
    }
    if (!over) return show(eased(params_.transition, elapsed / params_.time));
    // Done before onComplete, so the callback finds this tween ended and a new one started there
    // can drop it from running_.
    cancel();
    params_.onComplete();
  }

  void show(double share) const {
    for (const Span& span : spans_)
      span.property->set(*node_, std::lerp(span.start, span.end, share));
  }

  Handle<Node> node_;
  TransParams params_;
  std::vector<Span> spans_;
  Millis previousFrame_;
  Millis passed_ = 0ms;
  bool active_ = true;
  FrameListener listener_;
  // Must stay above task_, which is built from it.
  Lifetime life_;
  Task task_{life_};
};

ImprovedTrans::TweenHandle ImprovedTrans::to(Node& node, const TransTargets& targets,
                                             TransParams params) {
  return start(node, targets, std::move(params), Way::to);
}

ImprovedTrans::TweenHandle ImprovedTrans::from(Node& node, const TransTargets& targets,
                                               TransParams params) {
  return start(node, targets, std::move(params), Way::from);
}

ImprovedTrans::TweenHandle ImprovedTrans::start(Node& node, const TransTargets& targets,
                                                TransParams params, Way way) {
  // Ended tweens stay in the list until the next start clears them out.
  std::erase_if(running_, [](const auto& tween) { return !tween->task().pending(); });
  running_.push_back(std::make_shared<Tween>(node, targets, std::move(params), way));
  return {running_.back()->task(), running_.back()};
}

void ImprovedTrans::cancel(const TweenHandle& handle) {
  if (const auto tween = handle.tween.lock()) tween->cancel();
}

void ImprovedTrans::pause(const TweenHandle& handle) {
  if (const auto tween = handle.tween.lock()) tween->setActive(false);
}

void ImprovedTrans::resume(const TweenHandle& handle) {
  if (const auto tween = handle.tween.lock()) tween->setActive(true);
}

void ImprovedTrans::cancelAll() {
  // The list is emptied first, and the old one keeps its tweens alive until the loop is done.
  for (const auto& tween : std::exchange(running_, {})) tween->cancel();
}

void ImprovedTrans::pauseAll() {
  // Reaches the tweens that exist now; one that is started later runs at once.
  for (const auto& tween : running_) tween->setActive(false);
}

void ImprovedTrans::resumeAll() {
  for (const auto& tween : running_) tween->setActive(true);
}

}  // namespace jumblix

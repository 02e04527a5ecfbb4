#pragma once

#include <deque>
#include <functional>
#include <optional>

#include "platform/core/callback.hpp"
#include "platform/core/color.hpp"
#include "platform/core/time.hpp"
#include "platform/time/easing.hpp"

namespace jumblix {

class Clock;

/// Where a node is to go. What is left out is not touched.
struct TweenTargets {
  std::optional<double> x;
  std::optional<double> y;
  std::optional<double> xScale;
  std::optional<double> yScale;
  std::optional<double> rotation;
  std::optional<double> alpha;
  std::optional<double> width;
  std::optional<double> height;
  std::optional<Color> fill;  ///< Red, green and blue of a Graphic.
};

struct TweenTiming {
  Millis time = 500ms;
  Millis delay = 0ms;
  Ease ease = Ease::linear;
  Callback<> onStart;     ///< When the delay has ended.
  Callback<> onComplete;  ///< The task is over by then. Not called for a cancelled tween.
};

/// A tween reads its start values when its delay ends, runs its full time even when it has nothing
/// to change, and lands exactly. Its callbacks never run inside the call that starts it.
class Tweens {
public:
  explicit Tweens(const Clock& clock) : clock_(clock) {}

  /// Ends with the node.
  Task to(Node& node, const TweenTargets& targets, TweenTiming timing);
  /// Tweens anything else: `apply` is given the eased share of the way, at last exactly 1.
  Task drive(Owner owner, TweenTiming timing, std::function<void(double)> apply);

  int count() const;
  void advance();

private:
  using Apply = std::function<void(double)>;
  struct Tween {
    Task task;
    Millis start;
    TweenTiming timing;
    std::function<Apply()> readStartValues;
    Apply apply;
    bool started = false;
  };

  Task add(Owner owner, TweenTiming timing, std::function<Apply()> readStartValues);
  void advance(Tween& tween);

  const Clock& clock_;
  std::deque<Tween> tweens_;  // A deque, because callbacks add tweens while they run.
};

}  // namespace jumblix

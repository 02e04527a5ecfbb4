#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/display/node.hpp"
#include "platform/time/easing.hpp"

namespace jumblix {

struct TransTargets {
  std::optional<double> x, y, width, height, xScale, yScale, alpha, rotation;
  std::optional<double> maskX, maskY, maskScaleX, maskScaleY, maskRotation;
};

struct TransParams {
  bool delta = false;  ///< The targets are offsets from the present values.
  Millis time = 500ms;
  Millis delay = 0ms;
  Ease transition = Ease::linear;
  Callback<> onStart;
  double fraction = 0.5;
  Callback<> onFrac;  ///< Once, when that fraction of the time has passed.
  Callback<> onComplete;
};

/// Tweens that can be paused, singly or all at once. Unlike the platform's, they read their start
/// values at once and move on among the frame listeners. They end with this object.
class ImprovedTrans {
  class Tween;

public:
  /// Stays safe to use when the tween is over.
  struct TweenHandle {
    Task task;  ///< May be held in a node's slot, which then stops it like any other tween.
    std::weak_ptr<Tween> tween;
  };

  TweenHandle to(Node& node, const TransTargets& targets, TransParams params = {});
  /// Sets the node to the targets, and brings it back from there.
  TweenHandle from(Node& node, const TransTargets& targets, TransParams params = {});

  static void cancel(const TweenHandle& handle);
  static void pause(const TweenHandle& handle);
  static void resume(const TweenHandle& handle);

  void cancelAll();
  void pauseAll();
  void resumeAll();

private:
  enum class Way { to, from };
  TweenHandle start(Node& node, const TransTargets& targets, TransParams params, Way way);

  std::vector<std::shared_ptr<Tween>> running_;
};

}  // namespace jumblix

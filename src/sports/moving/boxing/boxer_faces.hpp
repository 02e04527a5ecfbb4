#pragma once

#include <optional>

#include "platform/core/time.hpp"
#include "rig/face/expr.hpp"

namespace jumblix {
class CharView;
class Random;
}  // namespace jumblix

namespace jumblix::sports {

/// What the boxer's face shows when he punches, misses and waits.
class BoxerFaces {
public:
  explicit BoxerFaces(CharView& view);

  void reset() { negativeTime_ = excitedPressureTime_ = longAgo; }
  void onDemoPunch();
  void onPunch();
  void onMiss();
  /// After so many loops on guard, of which he bears `patience` without getting bored.
  void onGuardLoop(int loops, int patience, bool tiring);

private:
  static constexpr Millis longAgo = -50s;

  std::optional<Expr> guardMood(int loops, int patience, bool tiring) const;
  Expr someBreath() const;
  Millis now() const;

  CharView& view_;
  Random& random_;
  Millis negativeTime_ = longAgo;
  Millis excitedPressureTime_ = longAgo;
};

}  // namespace jumblix::sports

#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include "platform/core/lifetime.hpp"

namespace jumblix {

/// Tweens of one node that share a slot replace each other; those in different slots run together.
enum class Slot {
  none,  ///< The tween is not stored: nothing replaces it.
  move,
  moveX,
  moveY,
  scale,
  scaleX,
  scaleY,
  rotation,
  alpha,
  color,
  wobble,
  stick,
  delay,
  main,
  custom1,
  custom2,
  custom3,
  custom4,
};

class TweenSlots {
public:
  /// Stops what the slot held.
  void hold(Slot slot, Task tween);
  bool busy(Slot slot) const;
  void cancel(Slot slot);
  void cancelAll(std::initializer_list<Slot> keep = {});

private:
  std::vector<std::pair<Slot, Task>> held_;
};

}  // namespace jumblix

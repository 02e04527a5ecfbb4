#pragma once

#include "platform/core/geometry.hpp"
#include "platform/core/time.hpp"

namespace jumblix {

class Node;

/// Tells the fingers apart, from touching down to lifting.
using FingerID = int;

enum class TouchPhase { began, moved, ended, cancelled };

/// Points are in content units.
struct TouchEvent {
  TouchPhase phase = TouchPhase::began;
  FingerID id = 0;
  Point position;
  Point start;
  Millis time{};
  Node* target = nullptr;  ///< The node whose listener is being called.

  /// Ended or cancelled.
  bool released() const { return phase == TouchPhase::ended || phase == TouchPhase::cancelled; }
};

struct TapEvent {
  Point position;
  Node* target = nullptr;
};

/// A turn of a mouse wheel over a point.
struct WheelEvent {
  Point position;
  /// Notches turned away from the user, which brings back what lies before; negative towards.
  double notches = 0;
  Node* target = nullptr;
};

}  // namespace jumblix

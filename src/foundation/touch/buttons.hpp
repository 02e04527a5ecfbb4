#pragma once

#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "platform/display/graphic.hpp"
#include "platform/display/group.hpp"

namespace jumblix {

struct Radius {
  double value = 50;
};

struct ButtonParams {
  /// A circle, a rectangle or a polygon.
  std::variant<Radius, Size, std::vector<Point>> shape = Radius{};
  double x = 0;
  double y = 0;
  double alpha = 1;
  double anchorX = 0.5;
  double anchorY = 0.5;
  bool isHitTestable = false;
  Callback<bool(const TouchEvent&)> touch;  ///< `{life_, swallow}` only blocks.
  Callback<bool(const TapEvent&)> tap;
  bool manualAddTouch = false;  ///< The handler waits for addTouchListener.
  bool manualAddTap = false;
};

/// A white shape that takes touches; with alpha 0 and isHitTestable, an unseen tap area.
Graphic& createButton(Group& insertTo, ButtonParams params);

struct DummyAreaParams {
  bool isCircle = false;
  bool showArea = false;
  double wRatio = 1.5;
  double hRatio = 1.5;
};

/// Moves the node into a new group of its parent, in front of a larger hit area at the group's
/// origin.
Group& createObjectGroupWIthDummyArea(Node& node, const DummyAreaParams& params = {});

/// Whether a touch may start at that content point: on one of the included nodes or, when none is
/// included, off all the excluded ones.
bool touchableArea(Point point, std::span<const Handle<Node>> include,
                   std::span<const Handle<Node>> exclude);

}  // namespace jumblix

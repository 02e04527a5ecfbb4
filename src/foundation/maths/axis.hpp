#pragma once

#include "platform/core/geometry.hpp"

namespace jumblix {

enum class Axis { x, y };

/// The coordinate of a point or a node on that axis.
template <class Placed>
constexpr auto& along(Axis axis, Placed& placed) {
  return axis == Axis::x ? placed.x : placed.y;
}

constexpr double lengthAlong(Axis axis, Size size) {
  return axis == Axis::x ? size.width : size.height;
}

}  // namespace jumblix

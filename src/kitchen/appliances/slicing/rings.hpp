#pragma once

#include <span>
#include <vector>

#include "platform/core/geometry.hpp"

namespace jumblix::kitchen {

/// The corners of a simple polygon. The last is joined to the first, and does not repeat it.
using Ring = std::vector<Point>;

struct Swipe {
  Point start;
  Point end;
};

double polygonArea(std::span<const Point> ring);

/// Cuts along every stretch of the swipe that both enters and leaves the outline, the one nearest
/// to the swipe's end first. Two rings or more, each with some area; or none.
std::vector<Ring> slicePolygon(const Ring& outline, const Swipe& swipe);

}  // namespace jumblix::kitchen

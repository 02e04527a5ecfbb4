#pragma once

#include <span>
#include <vector>

#include "platform/core/geometry.hpp"
#include "platform/render/bitmap.hpp"

namespace jumblix {

/// The outer edge of the largest opaque patch within `region`, clockwise along the corners of its
/// pixels. Empty when there is none.
std::vector<Point> traceLargestPatch(const Bitmap& bitmap, const Rect& region);

/// Leaves out points of a closed outline, so that none of them is further than `tolerance` from the
/// result. An outline too small for that to leave a polygon stays as it is.
std::vector<Point> simplifyOutline(std::span<const Point> outline, double tolerance);

}  // namespace jumblix

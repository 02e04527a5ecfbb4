#pragma once

#include <string>
#include <vector>

#include "content/picture/geometry.hpp"
#include "content/picture/image.hpp"

namespace jumblix::content {

using Polygon = std::vector<Point>;

/// Convex pieces that together follow the outline of what is at least half opaque, to within about
/// `tolerance` pixels. Each has 3 to 8 corners, clockwise on screen, relative to the picture's
/// centre. Holes are filled; specks and slivers are left out. Throws if nothing remains.
std::vector<Polygon> convexPieces(const Image& image, double tolerance = 4);

}  // namespace jumblix::content

#pragma once

#include <vector>

#include "platform/render/tessellation.hpp"

namespace jumblix::kitchen::delaunay {

/// Triangles over the convex hull, clockwise on the screen, of points within some hundred units of
/// the origin. It sorts the points by x, and the triangles refer to them as sorted.
std::vector<Triangle> triangulate(std::vector<Point>& points);

}  // namespace jumblix::kitchen::delaunay

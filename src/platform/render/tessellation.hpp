#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/core/geometry.hpp"

// Outlines turned into triangles. Multisampling would double the cost of every picture on a
// software renderer, so edges get a fringe instead: one pixel in which they fade out.

namespace jumblix {

struct Vertex;

/// Three places in an outline.
using Triangle = std::array<std::size_t, 3>;

/// Stretches `from` over `to`.
Affine mapping(const Rect& from, const Rect& to);
/// Empty without points.
Rect boxAround(std::span<const Point> points);
/// By the even-odd rule.
bool encloses(std::span<const Point> outline, Point point);

/// Of a simple polygon in either winding. One that crosses itself still gives some cover.
std::vector<Triangle> triangulate(std::span<const Point> outline);
std::vector<Triangle> triangulateConvex(std::size_t corners);

/// A rectangle whose corners are quarter ellipses, smooth at `pixelsPerUnit`.
std::vector<Point> roundedOutline(const Rect& rect, Size radii, Size pixelsPerUnit);

/// The triangles and, outside them, a fringe. All are white and have no texture coordinates yet.
std::vector<Vertex> fillMesh(std::span<const Point> outline, std::span<const Triangle> triangles,
                             Size pixelsPerUnit);

enum class PathEnds { open, joined };

/// A band along a path, with mitred corners and a fringe on both sides.
std::vector<Vertex> strokeMesh(std::span<const Point> path, PathEnds ends, double width,
                               Size pixelsPerUnit);

}  // namespace jumblix

#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/core/geometry.hpp"
#include "platform/render/draw_list.hpp"

namespace jumblix {

/// One side of a window, in pixels. Triangles are cut by it before they reach GL, so a container
/// costs neither a draw call nor a stencil, however it is turned or nested.
struct ClipEdge {
  Point inward;  ///< Of length 1.
  double offset = 0;

  double depthOf(Point p) const { return dot(inward, p) + offset; }
  bool slanted() const;
};

std::array<ClipEdge, 4> edgesOf(const Rect& window, const Affine& toPixels);

/// Appends, as triangles, what is left of a convex polygon. Beyond a slanted edge it fades out over
/// one pixel: that is smooth, and leaves no seam between two windows that meet.
void appendClipped(std::span<const DrawVertex> polygon, std::span<const ClipEdge> edges,
                   std::vector<DrawVertex>& triangles);

}  // namespace jumblix

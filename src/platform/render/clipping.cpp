/*
 * Cuts convex polygons to rotated or nested windows on the CPU and emits plain triangles. edgesOf
 * turns a window into four edges whose depth is positive inside, and appendClipped applies the
 * edges one after another. A slanted edge also yields a strip outside it that fades to nothing,
 * which goes through the remaining edges like the polygon itself.
 */
#include "platform/render/clipping.hpp"

#include <cmath>

namespace jumblix {
namespace {

constexpr double fadeWidth = 1;

using Corners = std::vector<DrawVertex>;

double depthOf(const DrawVertex& vertex, const ClipEdge& edge) {
  return edge.depthOf({vertex.x, vertex.y});
}

Pixel mix(Pixel from, Pixel to, double share) {
  const auto channel = [share](double a, double b) {
    return static_cast<std::uint8_t>(std::lround(a + (b - a) * share));
  };
  return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b),
          channel(from.a, to.a)};
}

DrawVertex mix(const DrawVertex& from, const DrawVertex& to, double share) {
  const auto value = [share](double a, double b) {
    return static_cast<float>(a + (b - a) * share);
  };
  return {value(from.x, to.x), value(from.y, to.y), value(from.u, to.u), value(from.v, to.v),
          mix(from.color, to.color, share)};
}

// Walks the sides of the polygon, keeping corners inside and adding a point where a side crosses
// the edge. Depths 3 and -1 cross at a share of 3 / 4.
Corners cut(std::span<const DrawVertex> polygon, const ClipEdge& edge) {
  Corners kept;
  kept.reserve(polygon.size() + 1);
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const DrawVertex& from = polygon[i];
    const DrawVertex& to = polygon[(i + 1) % polygon.size()];
    const double start = depthOf(from, edge);
    const double end = depthOf(to, edge);
    if (start >= 0) kept.push_back(from);
    // Strictly negative, so a corner exactly on the edge is kept once and not added again as a
    // crossing.
    if (start * end < 0) kept.push_back(mix(from, to, start / (start - end)));
  }
  return kept;
}

Corners fadingStrip(std::span<const DrawVertex> polygon, const ClipEdge& edge) {
  // Negating both parts flips the edge and keeps what lies outside. The second cut moves the edge
  // out by one pixel, leaving depths from -1 to 0.
  const Corners outside = cut(polygon, {-edge.inward, -edge.offset});
  Corners strip = cut(outside, {edge.inward, edge.offset + fadeWidth});
  for (DrawVertex& vertex : strip) {
    // Colours are premultiplied, so fading means scaling all four channels towards 0. A depth of
    // -0.25 keeps three quarters.
    vertex.color = mix(vertex.color, {}, std::clamp(-depthOf(vertex, edge) / fadeWidth, 0.0, 1.0));
  }
  return strip;
}

}  // namespace

bool ClipEdge::slanted() const {
  constexpr double tolerance = 1e-6;
  // An upright or level edge has a normal with one coordinate at 0, so the product vanishes.
  return std::abs(inward.x * inward.y) > tolerance;
}

std::array<ClipEdge, 4> edgesOf(const Rect& window, const Affine& toPixels) {
  const std::array corners{
      toPixels(Point{window.left, window.top}), toPixels(Point{window.right, window.top}),
      toPixels(Point{window.right, window.bottom}), toPixels(Point{window.left, window.bottom})};
  const Point centre = toPixels(window.centre());
  std::array<ClipEdge, 4> edges;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Point along = corners[(i + 1) % corners.size()] - corners[i];
    Point inward = Point{-along.y, along.x} / along.length();
    // A mirroring transform reverses the order of the corners, so the centre decides which side is
    // inside.
    if (dot(inward, centre - corners[i]) < 0) inward = -inward;
    // Makes the depth 0 at the corner: with inward (1, 0) and a corner at x = 10, the offset is
    // -10 and x = 13 has depth 3.
    edges[i] = {inward, -dot(inward, corners[i])};
  }
  return edges;
}

void appendClipped(std::span<const DrawVertex> polygon, std::span<const ClipEdge> edges,
                   std::vector<DrawVertex>& triangles) {
  for (std::size_t i = 0; i < edges.size(); ++i) {
    const ClipEdge& edge = edges[i];
    const auto inside = [&](const DrawVertex& vertex) { return depthOf(vertex, edge) >= 0; };
    if (std::ranges::all_of(polygon, inside)) continue;

    // The earlier edges contain the whole polygon, and so any piece of it, and need no second
    // test.
    const auto rest = edges.subspan(i + 1);
    appendClipped(cut(polygon, edge), rest, triangles);
    if (edge.slanted()) appendClipped(fadingStrip(polygon, edge), rest, triangles);
    return;
  }
  // A fan from the first corner, which is right only for convex polygons: five corners give three
  // triangles, and fewer than three give none.
  for (std::size_t i = 2; i < polygon.size(); ++i) {
    triangles.insert(triangles.end(), {polygon[0], polygon[i - 1], polygon[i]});
  }
}

}  // namespace jumblix

/*
 * Builds outlines as `Path` values from centres, corners or points to pass through. Rounded shapes
 * chain `arc` calls and let straight sides join them, angular ones go through `polygon`, and free
 * curves come from `smoothLine`. Angles are in degrees and y grows downwards.
 */
#include <algorithm>

#include "content/picture/path.hpp"

namespace jumblix::content {
namespace {

/// A Catmull-Rom spline; `at` answers for the indices -1 to `spans` + 1.
Path smoothLine(int spans, const std::function<Point(int)>& at) {
  Path path;
  path.moveTo(at(0));
  for (int i = 0; i < spans; ++i) {
    // The tangent at a point is half the step between its two neighbours, and a Bézier control
    // lies a third of the tangent away, which makes a sixth.
    path.curveTo(at(i) + (at(i + 1) - at(i - 1)) / 6, at(i + 1) - (at(i + 2) - at(i)) / 6,
                 at(i + 1));
  }
  return path;
}

/// The point `distance` from the corner towards its neighbour, but no further than halfway.
Point along(Point corner, Point neighbour, double distance) {
  const double side = length(neighbour - corner);
  // Stopping halfway keeps the roundings at both ends of a side from overlapping. Corners that
  // coincide would divide by zero.
  return side == 0 ? corner : mix(corner, neighbour, std::min(0.5, distance / side));
}

}  // namespace

Path circle(Point centre, double radius) {
  return ellipse(centre, radius, radius);
}

Path ellipse(Point centre, double radiusX, double radiusY) {
  return Path().arc(centre, {radiusX, radiusY}, 0, 360).close();
}

Path rectangle(Box box, double cornerRadius) {
  // A box of 100 by 40 with a corner radius of 30 gets 20, so that two arcs just fill the short
  // side.
  const double r = std::min({cornerRadius, box.width / 2, box.height / 2});
  if (r <= 0) {
    return polygon(
        {{box.x, box.y}, {box.right(), box.y}, {box.right(), box.bottom()}, {box.x, box.bottom()}});
  }
  const Box inner = box.grown(-r);
  return Path()
      .arc({inner.x, inner.y}, {r, r}, 180, 270)
      .arc({inner.right(), inner.y}, {r, r}, 270, 360)
      .arc({inner.right(), inner.bottom()}, {r, r}, 0, 90)
      .arc({inner.x, inner.bottom()}, {r, r}, 90, 180)
      .close();
}

Path capsule(Point from, double fromRadius, Point to, double toRadius) {
  const double distance = length(to - from);
  // One circle lies within the other, so there are no common tangents. Going on would take `acos`
  // of a value outside -1 to 1, or divide by zero.
  if (distance <= std::abs(fromRadius - toRadius)) {
    return fromRadius > toRadius ? circle(from, fromRadius) : circle(to, toRadius);
  }
  const double axis = angleOf(to - from);
  // The angle between the axis and the points where the straight sides touch. Equal radii give 90,
  // two half circles; radii of 30 and 10 at a distance of 40 give 60, so the larger arc covers 240
  // degrees.
  const double spread = std::acos((fromRadius - toRadius) / distance) / radians(1);
  return Path()
      .arc(from, {fromRadius, fromRadius}, axis + spread, axis + 360 - spread)
      .arc(to, {toRadius, toRadius}, axis - spread, axis + spread)
      .close();
}

Path polygon(const std::vector<Point>& corners, double rounding) {
  if (rounding <= 0) return polyline(corners).close();
  Path path;
  const std::size_t count = corners.size();
  for (std::size_t i = 0; i < count; ++i) {
    // `count` is added before the 1 is taken off because the index is unsigned and would wrap at
    // corner 0.
    path.lineTo(along(corners[i], corners[(i + count - 1) % count], rounding));
    path.quadTo(corners[i], along(corners[i], corners[(i + 1) % count], rounding));
  }
  return path.close();
}

Path star(Point centre, double outerRadius, double innerRadius, int tips, double rounding) {
  std::vector<Point> corners;
  corners.reserve(static_cast<std::size_t>(std::max(0, 2 * tips)));
  for (int i = 0; i < 2 * tips; ++i) {
    // Starts with a tip pointing up and alternates: five tips put corners at -90, -54, -18 and so
    // on.
    corners.push_back(centre +
                      polar(i % 2 == 0 ? outerRadius : innerRadius, i * 180.0 / tips - 90));
  }
  return polygon(corners, rounding);
}

Path blob(const std::vector<Point>& points) {
  const int count = int(points.size());
  if (count == 0) return {};
  // Wraps the indices beyond both ends: with four points, -1 is point 3 and 5 is point 1, so the
  // curve is smooth where it closes.
  return smoothLine(count, [&](int i) { return points[(i + count) % count]; }).close();
}

Path polyline(const std::vector<Point>& points) {
  Path path;
  for (const Point point : points) path.lineTo(point);
  return path;
}

Path spline(const std::vector<Point>& points) {
  const int last = int(points.size()) - 1;
  if (last < 0) return {};
  // Repeats the end points as their own outer neighbours. A single point gives no spans, just a
  // move.
  return smoothLine(last, [&](int i) { return points[std::clamp(i, 0, last)]; });
}

}  // namespace jumblix::content

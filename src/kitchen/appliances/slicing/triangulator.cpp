/*
 * Builds the mesh by inserting points one at a time into a single huge triangle. Each mesh entry
 * carries its own circle, so insertPoint can find what to remove with a plain distance test. The
 * three huge corners sit behind the real points in one array, and triangulate finally drops each
 * triangle that still touches them.
 */
#include "kitchen/appliances/slicing/triangulator.hpp"

#include <utility>

// Bowyer and Watson: each new point removes the triangles whose circles hold it, and is joined to
// the rim of the hole.
namespace jumblix::kitchen::delaunay {
namespace {

constexpr std::array<Point, 3> superTriangle{{{-5000, -5000}, {5000, 0}, {0, 5000}}};
constexpr double tolerance = 0.0001;

using Edge = std::pair<std::size_t, std::size_t>;

struct Circumscribed {
  Triangle corners;
  Point centre;
  double radiusSquared = -1;  ///< Corners on one line have no circle, and hold no point.

  bool holds(Point point) const { return dot(point - centre, point - centre) <= radiusSquared; }
};

// Works relative to the first corner, where cross(b, c) is twice the signed area. For (0, 0), (4,
// 0), (0, 2) that is 8, so toCentre is (32, 16) / 16 = (2, 1) and the squared radius is 5.
Circumscribed circumscribe(const Triangle& corners, std::span<const Point> points) {
  const Point a = points[corners[0]];
  const Point b = points[corners[1]] - a;
  const Point c = points[corners[2]] - a;
  if (std::abs(cross(b, c)) < tolerance) return {corners};

  const Point toCentre =
      Point{c.y * dot(b, b) - b.y * dot(c, c), b.x * dot(c, c) - c.x * dot(b, b)} /
      (2 * cross(b, c));
  return {corners, a + toCentre, dot(toCentre, toCentre)};
}

void insertPoint(std::size_t place, std::span<const Point> points,
                 std::vector<Circumscribed>& mesh) {
  std::vector<Edge> edges;
  std::erase_if(mesh, [&](const Circumscribed& triangle) {
    if (!triangle.holds(points[place])) return false;
    const auto [a, b, c] = triangle.corners;
    edges.insert(edges.end(), {{a, b}, {b, c}, {c, a}});
    return true;
  });
  for (const auto& [from, to] : edges) {
    // Triangles in the mesh share one winding, so two neighbours list their common edge in
    // opposite directions. An edge without its reverse borders the hole. The new corners keep the
    // order from, to, or later tests would fail.
    const bool onRim = std::ranges::find(edges, Edge{to, from}) == edges.end();
    if (onRim) mesh.push_back(circumscribe({place, from, to}, points));
  }
}

}  // namespace

std::vector<Triangle> triangulate(std::vector<Point>& points) {
  std::ranges::stable_sort(points, {}, &Point::x);
  const std::size_t count = points.size();
  std::vector<Point> all = points;
  all.insert(all.end(), superTriangle.begin(), superTriangle.end());

  std::vector<Circumscribed> mesh{circumscribe({count, count + 1, count + 2}, all)};
  for (auto point = points.begin(); point != points.end(); ++point) {
    // Sorting by x alone need not bring equal points together, so the search covers the whole part
    // before this point.
    const bool repeated = std::find(points.begin(), point, *point) != point;
    if (!repeated) insertPoint(point - points.begin(), all, mesh);
  }

  std::vector<Triangle> triangles;
  for (const Circumscribed& triangle : mesh) {
    if (std::ranges::max(triangle.corners) < count) triangles.push_back(triangle.corners);
  }
  return triangles;
}

}  // namespace jumblix::kitchen::delaunay

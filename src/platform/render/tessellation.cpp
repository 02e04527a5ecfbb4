/*
 * Turns outlines and paths into triangle lists whose borders fade out over about a pixel. A filled
 * shape takes two steps: triangulate or triangulateConvex cuts the outline into triples of
 * indices, and fillMesh looks these up in the same outline and adds the fringe. A stroke goes
 * straight from path to mesh in strokeMesh. Both meshes get their corner offsets from mitreAt, so
 * neighbouring edges share their corners and leave no gap. Nothing is kept between calls.
 */
#include "platform/render/tessellation.hpp"

#include <numeric>

#include "platform/render/painter.hpp"

namespace jumblix {
namespace {

constexpr Color clear = Color::grey(1, 0);
// In widths of the shift: a sharper corner is moved less than a true mitre would need, or its
// spike would grow without bound.
constexpr double longestMitre = 3;
constexpr double tiny = 1e-9;

/// 1 for an outline that runs clockwise on the screen, else -1.
double windingOf(std::span<const Point> outline) {
  // Twice the signed area. With y pointing down, (0,0), (1,0), (1,1) sums to 1 and is clockwise.
  // An outline without area counts as clockwise too.
  double area = 0;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    area += cross(outline[i], outline[(i + 1) % outline.size()]);
  }
  return area < 0 ? -1 : 1;
}

// Whether the middle corner of `ear` can be cut off: it must bulge outwards, and no other
// remaining corner may lie in the triangle or on its border. Multiplying by `winding` lets the
// same tests serve both directions.
bool isEar(std::span<const Point> outline, std::span<const std::size_t> left, const Triangle& ear,
           double winding) {
  const Point a = outline[ear[0]];
  const Point b = outline[ear[1]];
  const Point c = outline[ear[2]];
  const double turn = winding * cross(b - a, c - b);
  if (turn <= tiny) return turn >= -tiny;  // A point on a straight line can always go.
  return std::ranges::none_of(left, [&](std::size_t place) {
    const Point p = outline[place];
    // Compared by position, not by index, so that a second corner at the same place does not block
    // the ear either.
    return p != a && p != b && p != c && winding * cross(b - a, p - a) >= 0 &&
           winding * cross(c - b, p - b) >= 0 && winding * cross(a - c, p - c) >= 0;
  });
}

/// Points out of a clockwise outline. Zero between equal points.
Point normalOf(Point along) {
  const double length = along.length();
  return length > tiny ? Point{along.y, -along.x} / length : Point{};
}

/// The move of a corner that shifts both of its edges out by 1.
Point mitre(Point arriving, Point leaving) {
  const Point before = normalOf(arriving);
  const Point after = normalOf(leaving);
  // A true mitre has the length 1 / cos(h), h being half the turn, and 1 + dot is 2 cos²(h). At
  // length 3 the cosine is 1/3, which makes this bound 2/9. Beyond it the move shrinks, down to
  // zero where the path doubles back and the normals cancel out.
  constexpr double sharpest = 2 / (longestMitre * longestMitre);
  return (before + after) / std::max(1 + dot(before, after), sharpest);
}

// The mitre is worked out in stretched space and then taken back, so that a shift of 1 there is
// right on both axes even when their scales differ. At an open end the absent edge is a zero
// vector, which leaves the plain normal of the other edge.
Point mitreAt(std::span<const Point> path, std::size_t i, PathEnds ends, Size scale = {1, 1}) {
  const std::size_t count = path.size();
  const auto stretched = [scale](Point p) { return Point{p.x * scale.width, p.y * scale.height}; };
  const bool open = ends == PathEnds::open;
  const Point arriving = open && i == 0 ? Point{} : path[i] - path[(i + count - 1) % count];
  const Point leaving = open && i + 1 == count ? Point{} : path[(i + 1) % count] - path[i];
  const Point move = mitre(stretched(arriving), stretched(leaving));
  return {move.x / scale.width, move.y / scale.height};
}

void appendQuad(std::vector<Vertex>& mesh, const Vertex& a, const Vertex& b, const Vertex& c,
                const Vertex& d) {
  // The corners must go round the quad, since both triangles share the diagonal from a to c.
  mesh.insert(mesh.end(), {a, b, c, a, c, d});
}

}  // namespace

// From 10..20 to 100..300 the scale is 20 and the shift -100, so 15 lands on 200. A side of zero
// length gets scale 0 instead of a division by zero, and all of it lands on the near edge of `to`.
Affine mapping(const Rect& from, const Rect& to) {
  const double x = from.width() == 0 ? 0 : to.width() / from.width();
  const double y = from.height() == 0 ? 0 : to.height() / from.height();
  return {.a = x, .d = y, .tx = to.left - from.left * x, .ty = to.top - from.top * y};
}

Rect boxAround(std::span<const Point> points) {
  if (points.empty()) return {};
  Rect box = Rect::around(points[0], {});
  for (const Point point : points) box = box.united(Rect::around(point, {}));
  return box;
}

bool encloses(std::span<const Point> outline, Point point) {
  bool inside = false;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const Point a = outline[i];
    const Point b = outline[(i + 1) % outline.size()];
    // An end exactly at the point's height counts as below, so a corner shared by two edges is not
    // counted twice. Level edges are skipped here as well, which keeps the division below from a
    // zero divisor.
    if ((a.y > point.y) == (b.y > point.y)) continue;
    if (point.x < std::lerp(a.x, b.x, (point.y - a.y) / (b.y - a.y))) inside = !inside;
  }
  return inside;
}

// Cuts off one ear after another. Each cut removes one corner, so n corners give n - 2 triangles,
// and fewer than three give none.
std::vector<Triangle> triangulate(std::span<const Point> outline) {
  const double winding = windingOf(outline);
  std::vector<std::size_t> left(outline.size());
  std::iota(left.begin(), left.end(), 0);

  std::vector<Triangle> triangles;
  std::size_t at = 0;
  // Corners turned down since the last cut. After a full round of them the next one is cut
  // regardless, so the loop is sure to end.
  std::size_t refused = 0;
  while (left.size() >= 3) {
    const std::size_t count = left.size();
    at %= count;
    const Triangle ear{left[(at + count - 1) % count], left[at], left[(at + 1) % count]};
    // Only an outline that crosses itself has no ear at all.
    if (refused >= count || isEar(outline, left, ear, winding)) {
      triangles.push_back(ear);
      left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
      refused = 0;
    } else {
      ++refused;
    }
    // After a cut the next corner has already moved into this place, so this skips it and spreads
    // the cuts round the outline.
    ++at;
  }
  return triangles;
}

// The corners must be those of a convex outline, in order. Six corners give {0,1,2}, {2,3,4},
// {4,5,0} with step 1 and {0,2,4} with step 2.
std::vector<Triangle> triangulateConvex(std::size_t corners) {
  // Halving the outline again and again gives fat triangles, which rasterise faster than a fan's.
  std::vector<Triangle> triangles;
  for (std::size_t step = 1; step + 1 < corners; step *= 2) {
    for (std::size_t i = 0; i + step < corners; i += 2 * step) {
      const std::size_t last = i + 2 * step < corners ? i + 2 * step : 0;
      // With only corner 0 and one other left in the round, the triangle would close on its own
      // start and have no area.
      if (last != i) triangles.push_back({i, i + step, last});
    }
  }
  return triangles;
}

// Radii are cut to half a side and to no less than zero. The points run clockwise on the screen,
// starting at the right end of the bottom right corner.
std::vector<Point> roundedOutline(const Rect& rect, Size radii, Size pixelsPerUnit) {
  const double rx = std::max(0.0, std::min(radii.width, rect.width() / 2));
  const double ry = std::max(0.0, std::min(radii.height, rect.height() / 2));
  // So many chords stay within a sixth of a pixel of a quarter circle.
  constexpr double mostChords = 64;
  const double pixels = std::max(rx * pixelsPerUnit.width, ry * pixelsPerUnit.height);
  // A radius of 20 pixels gives 1.4 * 4.47 = 6.26, so 7 chords. A radius of zero still gives 1,
  // which keeps the division by `chords` valid.
  const int chords =
      static_cast<int>(std::clamp(std::ceil(1.4 * std::sqrt(pixels)), 1.0, mostChords));

  const std::array<Point, 4> centres{{{rect.right - rx, rect.bottom - ry},
                                      {rect.left + rx, rect.bottom - ry},
                                      {rect.left + rx, rect.top + ry},
                                      {rect.right - rx, rect.top + ry}}};
  std::vector<Point> outline;
  const auto same = [](Point a, Point b) { return (a - b).length() < 1e-6; };
  for (int corner = 0; corner < 4; ++corner) {
    for (int i = 0; i <= chords; ++i) {
      const double angle = toRadians(90 * (corner + static_cast<double>(i) / chords));
      const Point point = centres[corner] + Point{rx * std::cos(angle), ry * std::sin(angle)};
      // Square corners yield the same point repeatedly, and arcs meet where a radius is half a
      // side. Dropping repeats avoids edges without length; a plain rectangle ends up with four
      // points.
      if (outline.empty() || !(same(point, outline.back()) || same(point, outline.front()))) {
        outline.push_back(point);
      }
    }
  }
  return outline;
}

std::vector<Vertex> fillMesh(std::span<const Point> outline, std::span<const Triangle> triangles,
                             Size pixelsPerUnit) {
  std::vector<Vertex> mesh;
  if (triangles.empty()) return mesh;
  mesh.reserve(3 * triangles.size() + 6 * outline.size());
  for (const Triangle& triangle : triangles) {
    for (const std::size_t corner : triangle) mesh.push_back({outline[corner]});
  }

  const double winding = windingOf(outline);
  const auto outside = [&](std::size_t i) {
    // mitreAt points outwards for a clockwise outline only, hence the factor.
    return Vertex{
        outline[i] + mitreAt(outline, i, PathEnds::joined, pixelsPerUnit) * winding, {}, clear};
  };
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const std::size_t next = (i + 1) % outline.size();
    appendQuad(mesh, {outline[i]}, {outline[next]}, outside(next), outside(i));
  }
  return mesh;
}

std::vector<Vertex> strokeMesh(std::span<const Point> path, PathEnds ends, double width,
                               Size pixelsPerUnit) {
  std::vector<Vertex> mesh;
  if (path.size() < 2 || !(width > 0)) return mesh;

  // The fringes count half to the width. A line thinner than a pixel becomes fainter instead.
  const double pixel = 2 / (pixelsPerUnit.width + pixelsPerUnit.height);
  // At 2 pixels per unit a pixel is 0.5, so a width of 2 gives a core of 0.75 to each side and a
  // fringe from there to 1.25, half faded at 1. A width of 0.25 has no core and is drawn with
  // alpha 0.5.
  const double core = std::max(0.0, (width - pixel) / 2);
  const Color ink = Color::grey(1, std::min(1.0, width / pixel));
  const auto across = [&](std::size_t i) {
    const Point out = mitreAt(path, i, ends);
    return std::array<Vertex, 4>{{{path[i] - out * (core + pixel), {}, clear},
                                  {path[i] - out * core, {}, ink},
                                  {path[i] + out * core, {}, ink},
                                  {path[i] + out * (core + pixel), {}, clear}}};
  };
  const std::size_t segments = ends == PathEnds::open ? path.size() - 1 : path.size();
  for (std::size_t i = 0; i < segments; ++i) {
    const auto from = across(i);
    const auto to = across((i + 1) % path.size());
    // Three lanes: fringe, core, fringe.
    for (std::size_t lane = 0; lane + 1 < from.size(); ++lane) {
      appendQuad(mesh, from[lane], to[lane], to[lane + 1], from[lane + 1]);
    }
  }
  return mesh;
}

}  // namespace jumblix

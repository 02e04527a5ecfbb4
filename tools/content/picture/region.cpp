/*
 * Turns paths into polygons and combines them with Clipper. `polygonsOf` flattens the curves,
 * `toClipper` and `fromClipper` convert to and from its integer grid, and `combined` runs one
 * operation between them. `filled` and `stroked` end in a union, which removes overlaps, so the
 * operators can then treat their operands by the non-zero rule. `pathData` writes the result as
 * text.
 */
#include "content/picture/region.hpp"

#include <fmt/core.h>
#include <polyclipping/clipper.hpp>

#include "content/picture/svg_geometry.hpp"

namespace jumblix::content {
namespace {

namespace clip = ClipperLib;

using Polygons = std::vector<std::vector<Point>>;

/// Clipper works in whole numbers; this many of them make a unit.
constexpr double grain = 1024;

/// The contours as polygons whose corners lie on the curves, none further than `tolerance` from
/// them.
Polygons polygonsOf(const Path& path, const Affine& map, double tolerance) {
  Polygons polygons;
  for (const Path::Contour& contour : path.contours()) {
    // An affine map of the control points maps the whole curve, so flattening comes after it and
    // `tolerance` is in mapped units.
    std::vector<Point>& polygon = polygons.emplace_back(1, map(contour.start));
    for (const Path::Curve& curve : contour.curves) {
      // A copy, because `push_back` below may move the polygon's storage.
      const Point p0 = polygon.back();
      const Point p1 = map(curve.control1);
      const Point p2 = map(curve.control2);
      const Point p3 = map(curve.end);
      // A cubic strays from n equal chords by at most 3/4 of its largest second difference / n².
      const double bend = std::max(length(p0 - p1 * 2 + p2), length(p1 - p2 * 2 + p3));
      // A bend of 3 with a tolerance of 0.25 gives the root of 9, so 3 steps. A straight line with
      // evenly spaced controls has no bend and still needs its one step.
      const int steps = std::max(1, int(std::ceil(std::sqrt(0.75 * bend / tolerance))));
      // The last step has `t` at exactly 1 and so lands on the curve's end, where the next curve
      // starts without drift.
      for (int i = 1; i <= steps; ++i) {
        const double t = double(i) / steps;
        const double s = 1 - t;
        polygon.push_back(p0 * (s * s * s) + p1 * (3 * s * s * t) + p2 * (3 * s * t * t) +
                          p3 * (t * t * t));
      }
    }
  }
  return polygons;
}

clip::Paths toClipper(const Polygons& polygons) {
  clip::Paths paths;
  for (const std::vector<Point>& polygon : polygons) {
    // Adds a path even for a polygon of a single point, so the indices stay those of the contours;
    // `stroked` relies on that.
    clip::Path& path = paths.emplace_back();
    for (const Point p : polygon) {
      path.emplace_back(clip::cInt(std::llround(p.x * grain)),
                        clip::cInt(std::llround(p.y * grain)));
    }
  }
  return paths;
}

Polygons fromClipper(const clip::Paths& paths, const Affine& map = {}) {
  Polygons polygons;
  for (const clip::Path& path : paths) {
    std::vector<Point>& polygon = polygons.emplace_back();
    for (const clip::IntPoint& p : path) polygon.push_back(map({p.X / grain, p.Y / grain}));
  }
  return polygons;
}

// The rule for `a` is a choice because it may be a raw path that crosses itself. `b` comes from a
// finished region or is empty, and a union with nothing resolves the overlaps within `a`.
Polygons combined(clip::ClipType type, const Polygons& a, clip::PolyFillType aRule,
                  const Polygons& b = {}) {
  clip::Clipper clipper;
  clipper.AddPaths(toClipper(a), clip::ptSubject, true);
  clipper.AddPaths(toClipper(b), clip::ptClip, true);
  clip::Paths result;
  clipper.Execute(type, result, aRule, clip::pftNonZero);
  return fromClipper(result);
}

}  // namespace

Region Region::filled(const Path& path, bool evenOdd, const Affine& map, double tolerance) {
  Region region;
  region.polygons_ = combined(clip::ctUnion, polygonsOf(path, map, tolerance),
                              evenOdd ? clip::pftEvenOdd : clip::pftNonZero);
  return region;
}

Region Region::stroked(const Path& path, double width, const Affine& map, double tolerance) {
  // Widened in the path's own coordinates, where the line is equally wide everywhere.
  const double ownTolerance = tolerance / map.stretch();
  const clip::Paths lines = toClipper(polygonsOf(path, {}, ownTolerance));
  clip::ClipperOffset widener;
  widener.ArcTolerance = ownTolerance * grain;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    widener.AddPath(lines[i], clip::jtRound,
                    path.contours()[i].closed ? clip::etClosedLine : clip::etOpenRound);
  }
  clip::Paths outline;
  // The offset goes to both sides of the line, hence half the width: 3 units become 1536 grains
  // each way.
  widener.Execute(outline, width / 2 * grain);
  Region region;
  // A mirroring map reverses the direction of the outlines. The non-zero rule does not mind, since
  // it accepts windings of either sign.
  region.polygons_ = combined(clip::ctUnion, fromClipper(outline, map), clip::pftNonZero);
  return region;
}

Region operator&(const Region& a, const Region& b) {
  Region region;
  region.polygons_ = combined(clip::ctIntersection, a.polygons_, clip::pftNonZero, b.polygons_);
  return region;
}

Region operator|(const Region& a, const Region& b) {
  Region region;
  region.polygons_ = combined(clip::ctUnion, a.polygons_, clip::pftNonZero, b.polygons_);
  return region;
}

std::string Region::pathData(const Affine& map) const {
  std::string data;
  for (const std::vector<Point>& polygon : polygons_) {
    for (std::size_t i = 0; i < polygon.size(); ++i) {
      const Point p = map(polygon[i]);
      // After the "L" further pairs need no letter, so a triangle reads like "M0 0L4 0 4 3Z". An
      // empty region gives an empty string.
      data += fmt::format("{}{} {}",
                          i == 0   ? "M"
                          : i == 1 ? "L"
                                   : " ",
                          shortNumber(p.x), shortNumber(p.y));
    }
    data += 'Z';
  }
  return data;
}

}  // namespace jumblix::content

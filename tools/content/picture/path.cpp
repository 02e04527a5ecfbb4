/*
 * Builds and transforms outlines made of cubic curves alone: lines, quadratics and arcs are all
 * turned into cubics, so mapping, reversing and sampling have one case to handle. Drawing calls
 * extend the last contour. Combining paths first gives them a common direction, as the non-zero
 * fill depends on it.
 */
#include "content/picture/path.hpp"

#include <algorithm>
#include <stdexcept>

namespace jumblix::content {
namespace {

// Positive when clockwise, as y grows downwards: (0, 0), (1, 0), (1, 1), (0, 1) gives 1. The last
// point is joined to the first even if the contour is open.
double signedArea(const std::vector<Point>& points) {
  double doubled = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    doubled += cross(points[i], points[(i + 1) % points.size()]);
  }
  return doubled / 2;
}

Point pointOn(Point start, const Path::Curve& curve, double t) {
  const Point middle = mix(curve.control1, curve.control2, t);
  return mix(mix(mix(start, curve.control1, t), middle, t),
             mix(middle, mix(curve.control2, curve.end, t), t), t);
}

}  // namespace

Path::Contour& Path::openContour() {
  if (contours_.empty()) throw std::runtime_error("a path must begin with a move");
  // As in SVG, drawing on after a close starts a new contour at the old one's start.
  if (contours_.back().closed) moveTo(contours_.back().start);
  return contours_.back();
}

Path& Path::moveTo(Point point) {
  contours_.push_back({.start = point});
  return *this;
}

Path& Path::lineTo(Point point) {
  if (contours_.empty()) return moveTo(point);
  const Point from = openContour().end();
  return curveTo(mix(from, point, 1.0 / 3), mix(from, point, 2.0 / 3), point);
}

Path& Path::quadTo(Point control, Point end) {
  return curveTo(mix(openContour().end(), control, 2.0 / 3), mix(end, control, 2.0 / 3), end);
}

Path& Path::curveTo(Point control1, Point control2, Point end) {
  openContour().curves.push_back({control1, control2, end});
  return *this;
}

Path& Path::arc(Point centre, Point radii, double fromAngle, double toAngle) {
  const auto stretch = [radii](Point p) { return Point{p.x * radii.x, p.y * radii.y}; };
  const auto at = [&](double angle) { return centre + stretch(polar(1, angle)); };
  if (contours_.empty() || length(openContour().end() - at(fromAngle)) > 1e-6)
    lineTo(at(fromAngle));
  // A cubic follows an ellipse closely for up to a quarter turn, so 360 degrees take 4 steps. The
  // minimum of 1 keeps a zero sweep from dividing by zero.
  const int steps = std::max(1, int(std::ceil(std::abs(toAngle - fromAngle) / 90)));
  const double step = (toAngle - fromAngle) / steps;
  // For 90 degrees this is about 0.552. It turns negative with the step, which points the handles
  // the right way in an anticlockwise arc.
  const double handle = 4.0 / 3 * std::tan(radians(step) / 4);
  for (int i = 0; i < steps; ++i) {
    const double a = fromAngle + i * step;
    const double b = a + step;
    curveTo(at(a) + stretch(polar(handle, a + 90)), at(b) - stretch(polar(handle, b + 90)), at(b));
  }
  return *this;
}

Path& Path::close() {
  if (!contours_.empty()) contours_.back().closed = true;
  return *this;
}

Path Path::mapped(const std::function<Point(Point)>& map) const {
  Path result = *this;
  for (Contour& contour : result.contours_) {
    contour.start = map(contour.start);
    for (Curve& c : contour.curves) c = {map(c.control1), map(c.control2), map(c.end)};
  }
  return result;
}

Path Path::moved(Point by) const {
  return mapped([by](Point p) { return p + by; });
}

Path Path::scaled(double x, double y, Point about) const {
  return mapped([=](Point p) { return about + Point{(p.x - about.x) * x, (p.y - about.y) * y}; });
}

Path Path::rotated(double degrees, Point about) const {
  return mapped([=](Point p) { return about + content::rotated(p - about, degrees); });
}

Path Path::reversed() const {
  Path result;
  for (const Contour& contour : contours_) {
    result.moveTo(contour.end());
    for (std::size_t i = contour.curves.size(); i-- > 0;) {
      const Curve& curve = contour.curves[i];
      result.curveTo(curve.control2, curve.control1,
                     i > 0 ? contour.curves[i - 1].end : contour.start);
    }
    if (contour.closed) result.close();
  }
  return result;
}

Path Path::clockwise() const {
  double area = 0;
  for (const Contour& contour : contours_) {
    // Each contour is measured alone, since points() would run them into one chain. The path is
    // flipped as a whole, so holes keep running against their outline: areas 100 and -20 sum to 80
    // and stay.
    Path single;
    single.contours_ = {contour};
    area += signedArea(single.points());
  }
  return area < 0 ? reversed() : *this;
}

Path operator+(const Path& a, const Path& b) {
  // Both run clockwise, so an overlap counts 2 and is filled; opposite directions would cancel to
  // 0 and leave it empty.
  Path result = a.clockwise();
  for (Path::Contour& contour : b.clockwise().contours_) {
    result.contours_.push_back(std::move(contour));
  }
  return result;
}

Path Path::withHole(const Path& hole) const {
  Path result = clockwise();
  // Run the other way, the hole counts -1 against the outline's 1, and the resulting 0 is not
  // filled.
  for (Contour& contour : hole.clockwise().reversed().contours_) {
    result.contours_.push_back(std::move(contour));
  }
  return result;
}

std::vector<Point> Path::points() const {
  constexpr int stepsPerCurve = 12;
  std::vector<Point> result;
  for (const Contour& contour : contours_) {
    result.push_back(contour.start);
    for (const Curve& curve : contour.curves) {
      // A copy, as the pushes below can move the vector's storage.
      const Point start = result.back();
      for (int i = 1; i <= stepsPerCurve; ++i) {
        result.push_back(pointOn(start, curve, double(i) / stepsPerCurve));
      }
    }
  }
  return result;
}

// Taken from samples, so a curve's bulge can reach slightly past the box. An empty path gives an
// empty box at 0, 0.
Box Path::bounds() const {
  const std::vector<Point> all = points();
  if (all.empty()) return {};
  const auto [left, right] = std::ranges::minmax(all, {}, &Point::x);
  const auto [top, bottom] = std::ranges::minmax(all, {}, &Point::y);
  return {left.x, top.y, right.x - left.x, bottom.y - top.y};
}

}  // namespace jumblix::content

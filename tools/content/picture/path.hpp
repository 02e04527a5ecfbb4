#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "content/picture/geometry.hpp"

namespace jumblix::content {

/// An outline or a line, as a value. It is filled by the non-zero rule.
class Path {
public:
  struct Curve {
    Point control1;
    Point control2;
    Point end;
  };

  struct Contour {
    Point start;
    std::vector<Curve> curves;
    bool closed = false;

    Point end() const { return curves.empty() ? start : curves.back().end; }
  };

  Path() = default;
  /// From SVG path data, such as "M0,0 q40,-30 80,0 Z". Throws if it is malformed.
  Path(std::string_view data);
  Path(const char* data) : Path(std::string_view(data)) {}
  Path(const std::string& data) : Path(std::string_view(data)) {}

  Path& moveTo(Point point);
  Path& lineTo(Point point);
  Path& quadTo(Point control, Point end);
  Path& curveTo(Point control1, Point control2, Point end);
  /// Part of an ellipse, joined to the path by a line; clockwise if `toAngle` is the larger.
  Path& arc(Point centre, Point radii, double fromAngle, double toAngle);
  Path& close();

  [[nodiscard]] Path mapped(const std::function<Point(Point)>& map) const;
  [[nodiscard]] Path moved(Point by) const;
  [[nodiscard]] Path scaled(double x, double y, Point about = {}) const;
  [[nodiscard]] Path rotated(double degrees, Point about = {}) const;
  [[nodiscard]] Path mirrored(double axisX = 0) const { return scaled(-1, 1, {axisX, 0}); }
  [[nodiscard]] Path reversed() const;

  /// The union: overlapping parts fill as one shape, with one shade.
  friend Path operator+(const Path& a, const Path& b);
  Path& operator+=(const Path& other) { return *this = *this + other; }
  /// Cuts a hole that lies wholly inside.
  [[nodiscard]] Path withHole(const Path& hole) const;

  const std::vector<Contour>& contours() const { return contours_; }
  /// Points along all contours, close enough to stand in for the curves.
  std::vector<Point> points() const;
  Box bounds() const;

private:
  Contour& openContour();
  Path clockwise() const;

  std::vector<Contour> contours_;
};

Path circle(Point centre, double radius);
Path ellipse(Point centre, double radiusX, double radiusY);
Path rectangle(Box box, double cornerRadius = 0);
/// A limb: two circles and what lies between them.
Path capsule(Point from, double fromRadius, Point to, double toRadius);
/// `rounding` is how far along its two sides each corner is rounded off.
Path polygon(const std::vector<Point>& corners, double rounding = 0);
Path star(Point centre, double outerRadius, double innerRadius, int tips = 5, double rounding = 0);
/// A smooth closed outline through the points.
Path blob(const std::vector<Point>& points);
/// Open lines through the points, straight or smooth, for stroking.
Path polyline(const std::vector<Point>& points);
Path spline(const std::vector<Point>& points);

}  // namespace jumblix::content

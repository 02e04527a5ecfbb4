#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace jumblix {

constexpr double toRadians(double degrees) {
  return degrees * std::numbers::pi / 180;
}

constexpr double toDegrees(double radians) {
  return radians * 180 / std::numbers::pi;
}

/// A place or a displacement. The y axis points down, so positive angles turn clockwise.
struct Point {
  double x = 0;
  double y = 0;

  double length() const { return std::hypot(x, y); }

  friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Point operator-(Point a) { return {-a.x, -a.y}; }
  friend constexpr Point operator*(Point a, double k) { return {a.x * k, a.y * k}; }
  friend constexpr Point operator/(Point a, double k) { return {a.x / k, a.y / k}; }
  constexpr Point& operator+=(Point other) { return *this = *this + other; }
  constexpr Point& operator-=(Point other) { return *this = *this - other; }
  bool operator==(const Point&) const = default;
};

constexpr double dot(Point a, Point b) {
  return a.x * b.x + a.y * b.y;
}

constexpr double cross(Point a, Point b) {
  return a.x * b.y - a.y * b.x;
}

struct Size {
  double width = 0;
  double height = 0;

  bool operator==(const Size&) const = default;
};

struct Rect {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;

  static constexpr Rect around(Point centre, Size size) {
    return {centre.x - size.width / 2, centre.y - size.height / 2, centre.x + size.width / 2,
            centre.y + size.height / 2};
  }

  constexpr double width() const { return right - left; }
  constexpr double height() const { return bottom - top; }
  constexpr Size size() const { return {width(), height()}; }
  constexpr Point centre() const { return {(left + right) / 2, (top + bottom) / 2}; }

  /// The edges count as inside.
  constexpr bool contains(Point p) const {
    return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom;
  }
  constexpr bool overlaps(const Rect& other) const {
    return left <= other.right && other.left <= right && top <= other.bottom && other.top <= bottom;
  }
  /// Larger by that much on either side.
  constexpr Rect grown(double across, double down) const {
    return {left - across, top - down, right + across, bottom + down};
  }
  constexpr Rect united(const Rect& other) const {
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
  }
  bool operator==(const Rect&) const = default;
};

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Affine {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static constexpr Affine translation(Point by) { return {.tx = by.x, .ty = by.y}; }
  /// Scales, then turns, then moves.
  static Affine placement(Point position, double degrees, double xScale, double yScale);

  constexpr Point operator()(Point p) const {
    return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
  }
  /// The upright box around the mapped rectangle.
  Rect operator()(const Rect& rect) const;
  /// Applies `inner` first.
  Affine operator*(const Affine& inner) const;

  /// False when an axis is scaled to nothing.
  bool invertible() const;
  /// Maps everything to the origin when there is no inverse.
  Affine inverse() const;
};

}  // namespace jumblix

#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace jumblix::content {

/// In pixels of the full-size art; y grows downwards.
struct Point {
  double x = 0;
  double y = 0;

  friend constexpr bool operator==(Point, Point) = default;
  friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Point operator-(Point a) { return {-a.x, -a.y}; }
  friend constexpr Point operator*(Point a, double k) { return {a.x * k, a.y * k}; }
  friend constexpr Point operator/(Point a, double k) { return {a.x / k, a.y / k}; }
};

struct Box {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  constexpr double right() const { return x + width; }
  constexpr double bottom() const { return y + height; }
  constexpr Point centre() const { return {x + width / 2, y + height / 2}; }
  constexpr Box grown(double by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }
};

/// A map of the plane as SVG spells it: x' = a x + c y + e and y' = b x + d y + f.
struct Affine {
  double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

  constexpr Point operator()(Point p) const {
    return {a * p.x + c * p.y + e, b * p.x + d * p.y + f};
  }
  /// This map after `first`.
  constexpr Affine operator*(const Affine& first) const {
    return {a * first.a + c * first.b,          b * first.a + d * first.b,
            a * first.c + c * first.d,          b * first.c + d * first.d,
            (*this)(Point{first.e, first.f}).x, (*this)(Point{first.e, first.f}).y};
  }
  /// Of a map that flattens nothing.
  constexpr Affine inverse() const {
    const double det = a * d - b * c;
    return {d / det, -b / det, -c / det, a / det, (c * f - d * e) / det, (b * e - a * f) / det};
  }
  /// How much it lengthens a line at most.
  double stretch() const {
    const double sum = a * a + b * b + c * c + d * d;
    const double det = a * d - b * c;
    return std::sqrt((sum + std::sqrt(std::max(0.0, sum * sum - 4 * det * det))) / 2);
  }
};

constexpr double radians(double degrees) {
  return degrees * std::numbers::pi / 180;
}

constexpr Point mix(Point a, Point b, double t) {
  return a + (b - a) * t;
}

/// Positive when `b` points clockwise of `a` on screen.
constexpr double cross(Point a, Point b) {
  return a.x * b.y - a.y * b.x;
}

inline double length(Point p) {
  return std::hypot(p.x, p.y);
}

/// Angles are in degrees, clockwise on screen, with 0 pointing right.
inline Point polar(double distance, double degrees) {
  return {distance * std::cos(radians(degrees)), distance * std::sin(radians(degrees))};
}

inline double angleOf(Point p) {
  return std::atan2(p.y, p.x) * 180 / std::numbers::pi;
}

inline Point rotated(Point p, double degrees) {
  const Point unit = polar(1, degrees);
  return {p.x * unit.x - p.y * unit.y, p.x * unit.y + p.y * unit.x};
}

}  // namespace jumblix::content

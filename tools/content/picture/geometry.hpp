#pragma once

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

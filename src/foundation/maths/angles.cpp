/*
 * Converts between directions and points and brings angles into one turn. The reductions rest on
 * closestRot, which finds the multiple to take away.
 */
#include "foundation/maths/angles.hpp"

#include "platform/display/node.hpp"

namespace jumblix {

// The y axis points down, hence the minus: angle 90 lies at (radius, 0).
Point pointInCircle(Point center, double radius, double angle) {
  const double radians = toRadians(angle);
  return center + Point{std::sin(radians), -std::cos(radians)} * radius;
}

Bearing angleBetweenPoints(Point point1, Point point2) {
  const Point way = point2 - point1;
  if (way == Point{}) return {};

  // The absolute x gives 0 to 180, measured from straight down; the side then sets the sign.
  const double angle = toDegrees(std::atan2(std::abs(way.x), way.y));
  return {way.x > 0 ? -angle : angle, way.length()};
}

// 270 gives -90, and 180 gives -180, since closestRot rounds a half up.
double neutralizeRotationSimple(double rot) {
  return rot - closestRot(rot, fullTurn);
}

double neutralizeRotation(double rot, AngleRange range) {
  const double reduced = neutralizeRotationSimple(rot);
  return range == AngleRange::positive && reduced < 0 ? reduced + fullTurn : reduced;
}

void neutralizeRotation(Node& node, AngleRange range) {
  node.rotation = neutralizeRotation(node.rotation, range);
}

double closestRot(double rot, double angle) {
  const double step = angle == 0 ? fullTurn : std::abs(angle);
  return step * std::floor(rot / step + 0.5);
}

double closestRot(double rot, double angle, AngleRange neutral) {
  const double closest = closestRot(neutralizeRotation(rot, neutral), angle);
  // In the positive range, 350 with a step of 90 rounds to 360, which is 0 again.
  return std::abs(closest) == fullTurn ? 0 : closest;
}

double relativeRot(double rot, double reference) {
  // 10 with a reference of 710 gives 720 + 10 = 730.
  return closestRot(reference, fullTurn) + neutralizeRotationSimple(rot);
}

}  // namespace jumblix

#pragma once

#include "platform/core/geometry.hpp"

// Angles are in degrees and turn clockwise.
namespace jumblix {

class Node;

inline constexpr double fullTurn = 360;

/// Angle 0 is straight up.
Point pointInCircle(Point center, double radius, double angle);

struct Bearing {
  double angle = 0;
  double distance = 0;
};

/// 0 when the second point lies straight below the first, 90 to its left, -90 to its right and 180
/// above it. Equal points give 0.
Bearing angleBetweenPoints(Point point1, Point point2);

/// The same direction within [-180, 180).
double neutralizeRotationSimple(double rot);

enum class AngleRange {
  aroundZero,  ///< [-180, 180)
  positive,    ///< [0, 360)
};

[[nodiscard]] double neutralizeRotation(double rot, AngleRange range = AngleRange::aroundZero);
/// Writes the node's rotation back.
void neutralizeRotation(Node& node, AngleRange range = AngleRange::aroundZero);

/// The multiple of `angle` nearest to `rot`; of two, the larger. An angle of 0 is a full turn.
double closestRot(double rot, double angle);
/// The same after `rot` has been brought into that range; a full turn then gives 0.
double closestRot(double rot, double angle, AngleRange neutral);

/// The direction of `rot`, within the same turn as `reference`.
double relativeRot(double rot, double reference);

}  // namespace jumblix

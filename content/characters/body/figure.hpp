#pragma once

#include "content/characters/body/limb.hpp"

namespace jumblix::content {

/// The measurements of one character in one view and size. They are in the units of the front
/// view: the side view is drawn alike and then reduced by its ratio.
///
/// Of each pair the first is the character's right, which is on the viewer's left.
struct Figure {
  CharID id{};
  Posture posture{};
  SizeClass size{};
  Color skin;

  // The trunk, about the waist.
  std::array<Point, 2> shoulders;
  double neckY = 0;    ///< The neck's joint.
  double collarY = 0;  ///< Where the shoulders meet the neck.
  double neckRadius = 0;
  double neckLength = 0;  ///< From its joint to the head's.
  double bellyHalfWidth = 0;
  double bellyX = 0;

  // The pelvis, about its own joint.
  std::array<Point, 2> thighTops;
  double waistY = 0;

  Limb upperArm;
  Limb forearm;
  Limb thigh;
  Limb shin;

  bool isSide() const { return posture == Posture::side; }
  /// Where a zip or a picture on the chest goes.
  double midlineX() const { return isSide() ? bellyX + 0.25 * bellyHalfWidth : 0; }
  /// The outer edge of a thigh's top; `side` is -1 on the viewer's left and 1 on the right.
  double hipEdge(double side) const;
};

Figure measure(CharID id, Posture posture, SizeClass size);

/// How a thigh hangs in its leg's group so that it ends on the knee; limb 1 is the right one.
Placement thighPlacement(CharID id, Posture posture, int limb);

}  // namespace jumblix::content

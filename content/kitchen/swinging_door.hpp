#pragma once

#include "content/picture/canvas.hpp"

namespace jumblix::content {

/// A door that opens towards the viewer. Places are in pixels of the canvas that it is drawn on.
struct SwingingDoor {
  enum class Hinge { left, bottom };

  Hinge hinge = Hinge::left;
  Box shut;
  double thickness = 0;
  Color edgeColor;
  Point eye;  ///< what the viewer is straight in front of
  double eyeDistance = 0;
  Image outside;
  Image inside;

  /// In perspective, opened by that angle.
  void draw(Canvas& canvas, double degrees) const;
};

}  // namespace jumblix::content

#pragma once

#include "content/picture/picture.hpp"
#include "rig/params/joints.hpp"

namespace jumblix::content {

constexpr Point toPoint(RigPoint point) {
  return {point.x, point.y};
}

/// One part of a character, drawn about the joint that it turns on.
struct Piece {
  Box reach;  ///< Holds all of the drawing; a tight one is quicker.
  std::function<void(Canvas&)> draw;
};

/// A piece as pixels.
struct Cutout {
  Image image;
  Point centre;  ///< Of the image, in pixels from the joint.

  Picture picture() const;
  /// The same with at least so many clear pixels added above it.
  Cutout withHeadroom(double pixels) const;
};

/// Draws the piece at that scale and crops it to even sides with a clear border. Throws if the
/// drawing is empty or touches the edge of its reach.
Cutout cutOut(const Piece& piece, double scale);

/// The same, with the image's centre at the given place.
Cutout cutOutAround(const Piece& piece, Point centre);

}  // namespace jumblix::content

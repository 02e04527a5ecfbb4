#pragma once

#include <vector>

#include "platform/core/geometry.hpp"

namespace jumblix {

struct PlacedShape;

/// One convex fixture, as a liquid meets it: thickened all round by a skin.
class Solid {
public:
  /// How deep a point lies in it, and the shortest way out.
  struct Contact {
    Point normal;
    double depth = 0;  ///< Negative outside.
  };

  Solid(const PlacedShape& placed, double skin);

  Point velocity() const { return velocity_; }
  bool fixed() const { return fixed_; }

  bool contains(Point point) const { return bounds_.contains(point) && contactAt(point).depth > 0; }
  Contact contactAt(Point point) const;

private:
  struct Side {
    Point outward;
    double offset;
  };

  std::vector<Side> sides_;  // A circle has none.
  Point centre_;
  double radius_ = 0;
  Rect bounds_;
  Point velocity_;
  bool fixed_;
};

}  // namespace jumblix

#pragma once

#include <algorithm>
#include <cmath>

#include <box2d/b2_math.h>

#include "platform/core/geometry.hpp"

namespace jumblix {

/// Box2D aborts on numbers that are not finite, and single precision overflows easily. So every
/// number passes through here on its way in.
inline float tame(double value, double least = -1e5, double most = 1e5) {
  return static_cast<float>(std::clamp(std::isnan(value) ? 0 : value, least, most));
}

inline float tameSize(double value) {
  return tame(value, 0);
}

inline b2Vec2 tame(Point point) {
  return {tame(point.x), tame(point.y)};
}

/// Between the game's units and Box2D's metres.
struct Scale {
  double unitsPerMetre = 380;

  b2Vec2 toMetres(Point units) const { return tame(units / unitsPerMetre); }
  Point toUnits(b2Vec2 metres) const { return Point{metres.x, metres.y} * unitsPerMetre; }
};

}  // namespace jumblix

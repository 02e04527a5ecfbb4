/*
 * Builds, applies, chains and inverts 2D affine maps.
 */
#include "platform/core/geometry.hpp"

namespace jumblix {

Affine Affine::placement(Point position, double degrees, double xScale, double yScale) {
  if (degrees == 0) return {xScale, 0, 0, yScale, position.x, position.y};
  const double sine = std::sin(toRadians(degrees));
  const double cosine = std::cos(toRadians(degrees));
  return {cosine * xScale, sine * xScale, -sine * yScale, cosine * yScale, position.x, position.y};
}

Rect Affine::operator()(const Rect& rect) const {
  // Each mapped coordinate is a term in x plus a term in y, so their extremes can be found apart
  // and added. Sorting them keeps left below right under mirroring: a = -1 turns 0..10 into
  // -10..0.
  const auto [left, right] = std::minmax({a * rect.left, a * rect.right});
  const auto [shearLeft, shearRight] = std::minmax({c * rect.top, c * rect.bottom});
  const auto [top, bottom] = std::minmax({d * rect.top, d * rect.bottom});
  const auto [shearTop, shearBottom] = std::minmax({b * rect.left, b * rect.right});
  return {left + shearLeft + tx, top + shearTop + ty, right + shearRight + tx,
          bottom + shearBottom + ty};
}

Affine Affine::operator*(const Affine& inner) const {
  // The inner offset goes through the whole outer map, its translation included; the other four
  // numbers need only the linear part.
  const Point origin = (*this)(Point{inner.tx, inner.ty});
  return {a * inner.a + c * inner.b,
          b * inner.a + d * inner.b,
          a * inner.c + c * inner.d,
          b * inner.c + d * inner.d,
          origin.x,
          origin.y};
}

bool Affine::invertible() const {
  // A scale of 1e-6 on both axes gives 1e-12 and still passes.
  return std::abs(a * d - b * c) > 1e-18;
}

Affine Affine::inverse() const {
  if (!invertible()) return {0, 0, 0, 0, 0, 0};
  const double det = a * d - b * c;
  return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

}  // namespace jumblix

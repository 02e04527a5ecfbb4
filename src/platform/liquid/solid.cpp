/*
 * Reduces a placed physics shape to what a drop needs: how deep a point lies in it and which way
 * is out. A circle keeps its centre and radius, a polygon one half-plane for each side, and an
 * empty list of sides tells the two apart. The skin is added once, at construction, so the queries
 * work on the thickened shape.
 */
#include "platform/liquid/solid.hpp"

#include <limits>

#include "platform/physics/physics.hpp"
#include "platform/render/tessellation.hpp"

namespace jumblix {

Solid::Solid(const PlacedShape& placed, double skin)
    : velocity_(placed.body.linearVelocity()), fixed_(placed.body.type() == BodyType::fixed) {
  if (const auto* circle = std::get_if<CircleShape>(&placed.shape)) {
    centre_ = circle->centre;
    radius_ = circle->radius + skin;
    bounds_ = Rect::around(centre_, {2 * radius_, 2 * radius_});
    return;
  }

  const std::vector<Point>& points = std::get<PolygonShape>(placed.shape).points;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Point along = points[(i + 1) % points.size()] - points[i];
    // Points outward only if the corners run like (0,0), (1,0), (1,1), (0,1): the first side gives
    // (0,-1), away from the square.
    const Point outward = Point{along.y, -along.x} / along.length();
    sides_.push_back({outward, dot(outward, points[i]) + skin});
  }
  const Rect box = boxAround(points);
  bounds_ = Rect::around(box.centre(), {box.width() + 2 * skin, box.height() + 2 * skin});
}

Solid::Contact Solid::contactAt(Point point) const {
  if (sides_.empty()) {
    const double distance = (point - centre_).length();
    // At the very centre no direction is shortest, and dividing by 0 would spoil the normal, so a
    // fixed one stands in.
    return {distance > 0 ? (point - centre_) / distance : Point{0, -1}, radius_ - distance};
  }

  // The side with the least depth is the shortest way out. With a skin of 2 on a square from 0 to
  // 10, the point (5,1) is 3 deep at the top and 7 at the left.
  Contact nearest{.depth = std::numeric_limits<double>::infinity()};
  for (const Side& side : sides_) {
    const double depth = side.offset - dot(side.outward, point);
    if (depth < nearest.depth) nearest = {side.outward, depth};
  }
  return nearest;
}

}  // namespace jumblix

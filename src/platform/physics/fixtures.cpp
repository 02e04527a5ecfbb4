/*
 * Makes Box2D fixtures from the shapes that are asked for, and drops a shape that is too small,
 * too large or too far away. `addFixtures` sends each one through `ShapeMaker`, which converts it
 * to metres and answers null for one to be dropped. Polygons are first reduced to their convex
 * hull and then simplified. Finally `densityFor` decides whether the shape may add to the body's
 * mass.
 */
#include "platform/physics/fixtures.hpp"

#include <box2d/box2d.h>

namespace jumblix {
namespace {

// Lengths in this file are in metres.

/// Box2D welds corners that are closer than half its slop, and then aborts on what is left.
constexpr double leastCornerHeight = 0.6 * b2_linearSlop;
constexpr double leastSize = 0.001;
constexpr double farthestPoint = 1000;
/// The inertia of a speck this many of its own sizes from the origin cancels out to nothing.
constexpr double farthestMass = 100;
constexpr double leastDensity = 1e-4;

// Also false for what is not a number, as is `usable` below, since such comparisons fail.
bool withinReach(Point point) {
  return point.length() <= farthestPoint;
}

// Walks the sorted points forwards for one half of the outline and backwards for the other. Needs
// at least one point. Points on one line leave two, which the caller takes as too few.
std::vector<Point> convexHull(std::vector<Point> points) {
  std::ranges::sort(points, {}, [](Point p) { return std::pair(p.x, p.y); });
  std::vector<Point> hull;
  for (int half = 0; half < 2; ++half) {
    const std::size_t start = hull.size();
    for (const Point point : points) {
      // Drops the last corner when the outline does not turn the right way there; 0 covers
      // duplicates and points on a straight edge. `start` keeps the second half from eating into
      // the first.
      while (hull.size() >= start + 2 &&
             cross(hull.back() - hull[hull.size() - 2], point - hull.back()) <= 0) {
        hull.pop_back();
      }
      hull.push_back(point);
    }
    // Each half ends on the point with which the other begins.
    hull.pop_back();
    std::ranges::reverse(points);
  }
  return hull;
}

/// How far a corner stands out from the line between its neighbours.
double cornerHeight(const std::vector<Point>& hull, std::size_t corner) {
  // The size is added before 1 is taken away because the index is unsigned: corner 0 of 4 gives 3.
  const Point before = hull[(corner + hull.size() - 1) % hull.size()];
  const Point chord = hull[(corner + 1) % hull.size()] - before;
  // The cross product is the area of a parallelogram on the chord, so dividing by the chord's
  // length leaves the height.
  return std::abs(cross(chord, hull[corner] - before)) / chord.length();
}

/// Cuts off the flattest corners until Box2D can take the rest. Of a sliver, too few remain.
void simplify(std::vector<Point>& hull) {
  // Heights are measured anew after each cut, because it gives two corners a new neighbour. Ten
  // corners lose at least two, however far they stand out.
  while (hull.size() >= 3) {
    std::size_t flattest = 0;
    for (std::size_t corner = 1; corner < hull.size(); ++corner) {
      if (cornerHeight(hull, corner) < cornerHeight(hull, flattest)) flattest = corner;
    }
    const bool tooMany = hull.size() > b2_maxPolygonVertices;
    if (!tooMany && cornerHeight(hull, flattest) >= leastCornerHeight) return;
    hull.erase(hull.begin() + static_cast<std::ptrdiff_t>(flattest));
  }
}

/// Turns each kind of shape into Box2D's, or into nothing.
struct ShapeMaker {
  using Made = std::unique_ptr<b2Shape>;

  Rect bounds;
  Point origin;
  double unitsPerMetre;

  Point place(Point point) const { return (origin + point) / unitsPerMetre; }
  static bool usable(double size) { return size >= leastSize && size <= farthestPoint; }

  Made operator()(BoundsShape /*shape*/) const {
    return (*this)(BoxShape{bounds.size(), bounds.centre()});
  }

  Made operator()(const BoxShape& box) const {
    // A negative size counts by its magnitude. `SetAsBox` takes half sizes: 60 units at 30 to the
    // metre are 2 metres, passed as 1.
    const double width = std::abs(box.size.width) / unitsPerMetre;
    const double height = std::abs(box.size.height) / unitsPerMetre;
    if (!usable(width) || !usable(height) || !withinReach(place(box.centre))) return nullptr;
    auto made = std::make_unique<b2PolygonShape>();
    made->SetAsBox(tame(width / 2), tame(height / 2), tame(place(box.centre)),
                   tame(toRadians(box.angle)));
    return made;
  }

  Made operator()(const CircleShape& circle) const {
    const double radius = circle.radius / unitsPerMetre;
    if (!usable(radius) || !withinReach(place(circle.centre))) return nullptr;
    auto made = std::make_unique<b2CircleShape>();
    made->m_p = tame(place(circle.centre));
    made->m_radius = tame(radius);
    return made;
  }

  Made operator()(const PolygonShape& polygon) const {
    std::vector<Point> points = polygon.points;
    for (Point& point : points) point = place(point);
    // Must come before the hull, since sorting needs numbers that can be put in order.
    if (points.size() < 3 || !std::ranges::all_of(points, withinReach)) return nullptr;
    points = convexHull(std::move(points));
    simplify(points);
    if (points.size() < 3) return nullptr;

    std::vector<b2Vec2> corners;
    corners.reserve(points.size());
    for (const Point point : points) corners.push_back(tame(point));
    auto made = std::make_unique<b2PolygonShape>();
    made->Set(corners.data(), static_cast<int>(corners.size()));
    return made;
  }
};

// A shape with density 0 still collides but adds no mass. A circle with a radius of 0.01 metres
// counts as a speck from 1 metre away, so at 2 metres it gets 0 and at 0.5 it keeps its density.
float densityFor(const b2Shape& shape, double wanted) {
  b2AABB box;
  shape.ComputeAABB(&box, b2Transform({0, 0}, b2Rot(0)), 0);
  // Box2D widens a polygon's box by this skin, which would make a tiny one look larger. A circle's
  // radius is its real size and stays in.
  const float skin = shape.GetType() == b2Shape::e_polygon ? shape.m_radius : 0;
  const float size = std::max(box.GetExtents().x, box.GetExtents().y) - skin;
  const bool speck = box.GetCenter().Length() > size * farthestMass;
  return speck || wanted < leastDensity ? 0 : tameSize(wanted);
}

/// From the node's anchor, along the node's own axes.
Point localOriginOf(const Node& node) {
  const Point turned = node.toParent()(Point{}) - node.position();
  // Turned back by the node's rotation, because the body's angle will turn the shapes again.
  const Point origin = Affine::placement({}, -node.rotation, 1, 1)(turned);
  return std::isfinite(origin.length()) ? origin : Point{};
}

}  // namespace

void addFixtures(b2Body& body, const Node& node, const std::vector<Fixture>& fixtures,
                 Scale scale) {
  const ShapeMaker maker{node.localBounds().value_or(Rect{}), localOriginOf(node),
                         scale.unitsPerMetre};
  for (const Fixture& fixture : fixtures) {
    const ShapeMaker::Made shape = std::visit(maker, fixture.shape);
    // One dropped shape does not keep the others from being added.
    if (!shape) continue;
    b2FixtureDef definition;
    // `CreateFixture` clones the shape, so this one may be freed at the end of the turn.
    definition.shape = shape.get();
    definition.density = densityFor(*shape, fixture.density);
    definition.friction = tameSize(fixture.friction);
    definition.restitution = tame(fixture.bounce, 0, 10);
    definition.isSensor = fixture.sensor;
    definition.filter.categoryBits = fixture.filter.categoryBits;
    definition.filter.maskBits = fixture.filter.maskBits;
    definition.filter.groupIndex = fixture.filter.groupIndex;
    body.CreateFixture(&definition);
  }
}

}  // namespace jumblix

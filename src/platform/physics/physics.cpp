/*
 * Offers the physics world to the game in its own units, handing the work to World and to the Body
 * attached to each node. Each frame's step advances the simulation if it is running, then redraws
 * the outlines if a draw mode has asked for them.
 */
#include "platform/physics/physics.hpp"

#include "platform/display/stage.hpp"
#include "platform/physics/outlines.hpp"
#include "platform/physics/world.hpp"

namespace jumblix {
namespace {

// Converting to metres clamps this to 100000 each way at the usual scale, which keeps Box2D's
// numbers finite.
constexpr Rect everywhere{-1e9, -1e9, 1e9, 1e9};

std::variant<CircleShape, PolygonShape> shapeOf(const b2Fixture& fixture, Scale scale) {
  const auto place = [&](b2Vec2 local) {
    return scale.toUnits(fixture.GetBody()->GetWorldPoint(local));
  };
  if (fixture.GetType() == b2Shape::e_circle) {
    const auto& circle = static_cast<const b2CircleShape&>(*fixture.GetShape());
    return CircleShape{circle.m_radius * scale.unitsPerMetre, place(circle.m_p)};
  }
  // Whatever is not a circle is read as a polygon, so another kind of Box2D shape would need its
  // own branch before this cast.
  const auto& polygon = static_cast<const b2PolygonShape&>(*fixture.GetShape());
  PolygonShape placed;
  for (int i = 0; i < polygon.m_count; ++i) placed.points.push_back(place(polygon.m_vertices[i]));
  return placed;
}

}  // namespace

Physics::Physics(const Platform& platform)
    : platform_(platform), world_(std::make_unique<World>()) {}

// Defined here, where World is a complete type that unique_ptr can delete.
Physics::~Physics() = default;

void Physics::setGravity(Point gravity) {
  world_->engine().SetGravity(tame(gravity));
}

Point Physics::gravity() const {
  const b2Vec2 gravity = world_->engine().GetGravity();
  return {gravity.x, gravity.y};
}

void Physics::setScale(double unitsPerMetre) {
  // NaN fails the comparison too. With bodies present the scale stays, because their positions are
  // already stored in metres.
  if (unitsPerMetre > 0 && numBodies() == 0) world_->scale.unitsPerMetre = unitsPerMetre;
}

double Physics::scale() const {
  return world_->scale.unitsPerMetre;
}

void Physics::setDrawMode(DrawMode mode) {
  // The old group goes first, so a switch from hybrid to debug does not leave two.
  outlines_.remove();
  if (mode != DrawMode::normal) outlines_ = platform_.stage.root().addGroup("physicsOutlines");
}

Body& Physics::addBody(Node& node, BodyType type, const std::vector<Fixture>& fixtures) {
  return node.attach<Body>(*world_, node, type, fixtures);
}

// NOLINTNEXTLINE(readability-convert-member-functions-to-static): as addBody, a service's call
void Physics::removeBody(Node& node) {
  node.detach<Body>();
}

std::vector<PlacedShape> Physics::shapesIn(const Rect& area) const {
  const Scale scale = world_->scale;
  const b2AABB box{scale.toMetres({area.left, area.top}),
                   scale.toMetres({area.right, area.bottom})};
  std::vector<PlacedShape> shapes;
  for (b2Fixture* fixture : world_->fixturesIn(box)) {
    // The ground is created without fixtures, so the query does not find it and ownerOf gets a
    // body with an owner.
    shapes.push_back(
        {World::ownerOf(*fixture->GetBody()), shapeOf(*fixture, scale), fixture->IsSensor()});
  }
  return shapes;
}

int Physics::numBodies() const {
  return world_->numBodies();
}

void Physics::step() {
  if (running_) world_->step();
  if (outlines_) drawOutlines(*outlines_, shapesIn(everywhere));
}

}  // namespace jumblix

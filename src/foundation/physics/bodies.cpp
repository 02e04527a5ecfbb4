/*
 * Builds a node's physics body from a BodyRecord attached to the node, so that a later call can
 * change a few values and build the rest as before. addPhBody merges the call into the record,
 * makes fixtures from it and then restores the motion. Shape, material and filter come from the
 * record, while damping, velocities and the active state are read from the old body.
 */
#include "foundation/physics/bodies.hpp"

#include "foundation/display/attachments.hpp"
#include "foundation/log.hpp"

namespace jumblix {
namespace {

/// What a rebuilt body takes over from the old one.
struct Motion {
  // These defaults serve a first body, which has no older one to read from.
  double linearDamping = 1;
  double angularDamping = 0.1;
  Point linearVelocity;
  double angularVelocity = 0;
  bool active = true;
};

Motion motionOf(const Body& body) {
  return {body.linearDamping(), body.angularDamping(), body.linearVelocity(),
          body.angularVelocity(), body.active()};
}

template <class T>
void take(T& field, const std::optional<T>& given) {
  // An empty optional leaves the field alone, which is how a rebuild keeps what the call omits.
  if (given) field = *given;
}

void update(BodyRecord& record, const BodyParams& params) {
  take(record.shape, params.shape);
  take(record.filter, params.filter);
  take(record.density, params.density);
  take(record.friction, params.friction);
  take(record.bounce, params.bounce);
  take(record.fixRot, params.fixRot);
  take(record.fixRotTouched, params.fixRotTouched);
  take(record.isSensor, params.isSensor);
  // A common scale wins over those of the axes: a scale of 2 with an xScale of 3 gives 2 on both.
  take(record.physicsScale.x, params.scale ? params.scale : params.xScale);
  take(record.physicsScale.y, params.scale ? params.scale : params.yScale);
}

// Runs after the call's own values have been merged, so the set's values win on a first body. A
// rebuild skips it: with a set density of 2, a first call asking for 1 gets 2, and a second one
// gets 1.
void takeMaterialOfSet(BodyRecord& record) {
  const auto* set = std::get_if<BodyData>(&record.shape);
  if (!set) return;
  take(record.density, set->density);
  take(record.friction, set->friction);
  take(record.bounce, set->bounce);
}

// The material comes as a copy, so one piece's friction or filter does not pass to the next.
// Density, bounce and the sensor flag are the same for all pieces.
Fixture fixtureOf(const BodyData::Piece& piece, Fixture material, Point scale) {
  PolygonShape polygon{piece.shape};
  for (Point& point : polygon.points) point = {point.x * scale.x, point.y * scale.y};
  material.shape = std::move(polygon);
  take(material.friction, piece.friction);
  take(material.filter, piece.filter);
  return material;
}

std::vector<Fixture> fixturesOf(const BodyRecord& record) {
  Fixture fixture{.density = record.density,
                  .friction = record.friction,
                  .bounce = record.bounce,
                  .filter = record.filter,
                  .sensor = record.isSensor};

  if (const auto* set = std::get_if<BodyData>(&record.shape)) {
    std::vector<Fixture> fixtures;
    for (const BodyData::Piece& piece : set->shapes) {
      fixtures.push_back(fixtureOf(piece, fixture, record.physicsScale));
    }
    return fixtures;
  }
  // A BoundsShape matches neither line and leaves the fixture's shape at its default.
  if (const auto* polygon = std::get_if<PolygonShape>(&record.shape)) fixture.shape = *polygon;
  if (const auto* circle = std::get_if<CircleShape>(&record.shape)) fixture.shape = *circle;
  return {fixture};
}

}  // namespace

BodyRecord& bodyRecordOf(Node& node) {
  return attachmentOf<BodyRecord>(node);
}

Body& addPhBody(Node& node, const BodyParams& params) {
  const bool rebuild = node.body() != nullptr;
  // Has to be read while the old body is still there.
  const Motion motion = rebuild ? motionOf(*node.body()) : Motion{};
  BodyRecord& record = rebuild ? bodyRecordOf(node) : node.attach<BodyRecord>();
  update(record, params);
  if (!rebuild) takeMaterialOfSet(record);

  // Taken from this call alone: rebuilding a static body without isStatic makes it dynamic.
  const BodyType type = params.isStatic ? BodyType::fixed : BodyType::dynamic;
  Body& body = node.platform().physics.addBody(node, type, fixturesOf(record));
  body.setFixedRotation(record.fixRot);
  // The call's damping comes first, then the old body's, then the default in Motion.
  body.setLinearDamping(params.linDamp.value_or(motion.linearDamping));
  body.setAngularDamping(params.angDamp.value_or(motion.angularDamping));
  body.setLinearVelocity(motion.linearVelocity);
  body.setAngularVelocity(motion.angularVelocity);
  body.setActive(motion.active);
  return body;
}

void removeAndClearPhBody(Node& node) {
  // The record goes even when there is no body to remove.
  node.detach<BodyRecord>();
  if (node.body()) return node.platform().physics.removeBody(node);
  mOut(node.platform(),
       "WARNING: M.removeAndClearPhBody was called on an object that doesn't have physics body.");
}

}  // namespace jumblix

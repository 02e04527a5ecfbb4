/*
 * Ties one Box2D body to one node and keeps their poses in step. Creation, destruction and the
 * setters go through the world's `whenUnlocked`, because Box2D does not let bodies be made,
 * destroyed or moved in the middle of a step. `followNode` carries the node's pose to the body and
 * `moveNode` carries the body's back, and both compare with `pose_`, where the two last agreed.
 * While there is no engine body, the getters answer with false, zero or `fixed`.
 */
#include "platform/physics/body.hpp"

#include "platform/physics/fixtures.hpp"
#include "platform/physics/world.hpp"

namespace jumblix {
namespace {

/// In metres and radians a second. Below it a body that is not yet asleep counts as resting.
constexpr float restingSpeed = 1e-3F;

b2BodyType engineType(BodyType type) {
  if (type == BodyType::dynamic) return b2_dynamicBody;
  return type == BodyType::fixed ? b2_staticBody : b2_kinematicBody;
}

/// A dynamic body without a shape or a density weighs a kilogram, or it would hang in the air.
void ensureMass(b2Body& body) {
  if (body.GetType() != b2_dynamicBody || body.GetMass() > 0) return;
  // Without inertia Box2D lets no torque or off-centre impulse turn the body.
  const b2MassData kilogram{.mass = 1, .center = {0, 0}, .I = 0};
  body.SetMassData(&kilogram);
}

}  // namespace

Body* Node::body() const {
  return attached<Body>();
}

Body::Body(World& world, Node& node, BodyType type, const std::vector<Fixture>& fixtures)
    : world_(world), node_(node) {
  // The fixtures are captured by value, since the caller's list may be gone when this runs. A node
  // that is already removed gets no engine body at all.
  if (!node.removed()) world.whenUnlocked([this, type, fixtures] { build(type, fixtures); });
}

void Body::build(BodyType type, const std::vector<Fixture>& fixtures) {
  pose_ = nodePose();
  b2BodyDef definition;
  definition.type = engineType(type);
  definition.position = world_.scale.toMetres(node_.position());
  definition.angle = tame(toRadians(node_.rotation));
  body_ = &world_.createBody(*this, definition);
  // An empty list stands for one default fixture, whose shape is the first of the variant, the
  // node's bounds.
  addFixtures(*body_, node_, fixtures.empty() ? std::vector<Fixture>(1) : fixtures, world_.scale);
  // Has to follow the fixtures, because their densities decide whether any mass is still lacking.
  ensureMass(*body_);
  world_.wakeAround(*body_);
}

void Body::release() {
  world_.whenUnlocked([this] {
    // The pointer is cleared before the body is destroyed, so nothing finds a dead body through
    // it, and a second release does nothing.
    if (body_) world_.destroyBody(*std::exchange(body_, nullptr));
  });
}

// Whether there is a body to act on is asked when the action runs, not when it is requested, so a
// change to a body that has gone by then is dropped.
void Body::change(std::function<void(b2Body&)> action) {
  world_.whenUnlocked([this, action = std::move(action)] {
    if (b2Body* body = World::placed(this)) action(*body);
  });
}

// Needs an engine body. An unchanged pose returns early, so that a resting body is not moved and
// woken for nothing.
void Body::followNode() {
  const Pose wanted = nodePose();
  if (wanted == pose_) return;
  // What is not a number leaves the body where it is.
  if (std::isnan(wanted.x + wanted.y + wanted.rotation)) return;
  // Keeps the node's own doubles, not the engine's rounded floats, so that the next comparison
  // finds them equal.
  pose_ = wanted;
  body_->SetTransform(world_.scale.toMetres({pose_.x, pose_.y}), tame(toRadians(pose_.rotation)));
  world_.wakeAround(*body_);
}

// Needs an engine body. What it writes goes to the node and to `pose_` alike, or `followNode`
// would take the step's own movement for a change by the program.
void Body::moveNode() {
  // Only what the step has changed is written, so that the node's exact numbers are not rounded.
  const b2Vec2 before = world_.scale.toMetres({pose_.x, pose_.y});
  const b2Vec2 after = body_->GetPosition();
  if (after.x != before.x) node_.x = pose_.x = world_.scale.toUnits(after).x;
  if (after.y != before.y) node_.y = pose_.y = world_.scale.toUnits(after).y;
  if (body_->GetAngle() != tame(toRadians(pose_.rotation))) {
    node_.rotation = pose_.rotation = toDegrees(body_->GetAngle());
  }
}

BodyType Body::type() const {
  if (!body_ || body_->GetType() == b2_staticBody) return BodyType::fixed;
  return body_->GetType() == b2_dynamicBody ? BodyType::dynamic : BodyType::kinematic;
}

void Body::setType(BodyType type) {
  change([this, type](b2Body& body) {
    body.SetType(engineType(type));
    // Box2D works out the mass anew from the fixtures when the type changes, so a body that has
    // just become dynamic may have none.
    ensureMass(body);
    world_.wakeAround(body);
  });
}

bool Body::active() const {
  return body_ && body_->IsEnabled();
}

void Body::setActive(bool active) {
  change([this, active](b2Body& body) {
    if (body.IsEnabled() == active) return;
    body.SetEnabled(active);
    world_.wakeAround(body);
  });
}

bool Body::awake() const {
  return body_ && body_->IsAwake();
}

void Body::setAwake(bool awake) {
  change([awake](b2Body& body) { body.SetAwake(awake); });
}

void Body::setSleepingAllowed(bool allowed) {
  change([allowed](b2Body& body) { body.SetSleepingAllowed(allowed); });
}

// Asks only the first fixture in Box2D's list, which is the one added last. Fixtures may differ
// until `setSensor` makes them all alike.
bool Body::sensor() const {
  return body_ && body_->GetFixtureList() && body_->GetFixtureList()->IsSensor();
}

void Body::setSensor(bool sensor) {
  change([this, sensor](b2Body& body) {
    for (b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
      fixture->SetSensor(sensor);
    }
    world_.wakeAround(body);
  });
}

void Body::setBullet(bool bullet) {
  change([bullet](b2Body& body) { body.SetBullet(bullet); });
}

bool Body::fixedRotation() const {
  return body_ && body_->IsFixedRotation();
}

void Body::setFixedRotation(bool fixed) {
  change([fixed](b2Body& body) {
    if (body.IsFixedRotation() == fixed) return;
    body.SetFixedRotation(fixed);
    // Box2D also recomputes the mass when this flag changes, which would lose the kilogram that a
    // body without density was given.
    ensureMass(body);
    body.SetAwake(true);
  });
}

double Body::gravityScale() const {
  return body_ ? body_->GetGravityScale() : 0;
}

void Body::setGravityScale(double scale) {
  change([scale](b2Body& body) {
    body.SetGravityScale(tame(scale));
    body.SetAwake(true);
  });
}

double Body::linearDamping() const {
  return body_ ? body_->GetLinearDamping() : 0;
}

void Body::setLinearDamping(double damping) {
  change([damping](b2Body& body) { body.SetLinearDamping(tameSize(damping)); });
}

double Body::angularDamping() const {
  return body_ ? body_->GetAngularDamping() : 0;
}

void Body::setAngularDamping(double damping) {
  change([damping](b2Body& body) { body.SetAngularDamping(tameSize(damping)); });
}

double Body::mass() const {
  return body_ ? body_->GetMass() : 0;
}

Point Body::linearVelocity() const {
  // The limit applies in metres, before the conversion to units, so that a slow drift reads as
  // exactly zero.
  if (!body_ || body_->GetLinearVelocity().Length() < restingSpeed) return {};
  return world_.scale.toUnits(body_->GetLinearVelocity());
}

void Body::setLinearVelocity(Point velocity) {
  change(
      [this, velocity](b2Body& body) { body.SetLinearVelocity(world_.scale.toMetres(velocity)); });
}

double Body::angularVelocity() const {
  if (!body_ || std::abs(body_->GetAngularVelocity()) < restingSpeed) return 0;
  return toDegrees(body_->GetAngularVelocity());
}

void Body::setAngularVelocity(double velocity) {
  change([velocity](b2Body& body) { body.SetAngularVelocity(tame(toRadians(velocity))); });
}

void Body::applyLinearImpulse(Point impulse, std::optional<Point> at) {
  change([this, impulse, at](b2Body& body) {
    // An impulse at the centre of mass moves the body without turning it. Only the point is
    // converted from units; the impulse is already in SI.
    const b2Vec2 point = at ? world_.scale.toMetres(*at) : body.GetWorldCenter();
    // The last argument wakes the body; Box2D ignores an impulse on a sleeping one.
    body.ApplyLinearImpulse(tame(impulse), point, true);
  });
}

void Body::applyAngularImpulse(double impulse) {
  change([impulse](b2Body& body) { body.ApplyAngularImpulse(tame(impulse), true); });
}

void Body::applyForce(Point force, std::optional<Point> at) {
  change([this, force, at](b2Body& body) {
    const b2Vec2 point = at ? world_.scale.toMetres(*at) : body.GetWorldCenter();
    body.ApplyForce(tame(force), point, true);
  });
}

void Body::applyTorque(double torque) {
  change([torque](b2Body& body) { body.ApplyTorque(tame(torque), true); });
}

}  // namespace jumblix

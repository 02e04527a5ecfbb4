/*
 * Runs the Box2D world and keeps bodies, nodes, joints and contacts consistent around each step. A
 * Box2D body carries the address of its Body as user data, and joints_ links each Box2D joint to
 * the state its handles share. Changes asked for while the engine is locked collect in waiting_
 * and run once the step is over.
 */
#include "platform/physics/world.hpp"

#include "platform/core/time.hpp"

namespace jumblix {
namespace {

constexpr float earthGravity = 9.8F;
constexpr int velocityIterations = 8;
constexpr int positionIterations = 3;

struct FixtureCollector : b2QueryCallback {
  std::vector<b2Fixture*> found;

  bool ReportFixture(b2Fixture* fixture) override {
    found.push_back(fixture);
    // True asks Box2D to go on with the query; false would end it at the first fixture.
    return true;
  }
};

}  // namespace

World::World() : engine_({0, earthGravity}) {
  const b2BodyDef fixed;
  ground_ = engine_.CreateBody(&fixed);
  engine_.SetContactListener(&contacts_);
  engine_.SetDestructionListener(this);
}

void World::whenUnlocked(std::function<void()> action) {
  if (engine_.IsLocked()) {
    waiting_.push_back(std::move(action));
  } else {
    action();
  }
}

b2Body& World::createBody(Body& owner, b2BodyDef definition) {
  definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&owner);
  b2Body& body = *engine_.CreateBody(&definition);
  contacts_.enrol(body, owner.node());
  return body;
}

void World::destroyBody(b2Body& body) {
  const b2Body* const address = &body;
  engine_.DestroyBody(&body);
  // Destroying a body can still report the end of its contacts, so it is forgotten only
  // afterwards, by an address that is no longer dereferenced.
  contacts_.forget(address);
}

b2Body* World::placed(Body* body) {
  if (!body || !body->body_) return nullptr;
  body->followNode();
  return body->body_;
}

Body& World::ownerOf(b2Body& body) {
  return *reinterpret_cast<Body*>(body.GetUserData().pointer);  // NOLINT(performance-no-int-to-ptr)
}

void World::createJoint(const std::shared_ptr<JointState>& state, const b2JointDef& definition) {
  state->joint = engine_.CreateJoint(&definition);
  joints_.push_back(state);
}

void World::destroyJoint(JointState& state) {
  b2Joint* const joint = state.joint;
  // Box2D calls this itself only for joints that die with a body. It also resets the state, hence
  // the copy of the pointer above.
  SayGoodbye(joint);
  engine_.DestroyJoint(joint);
}

void World::SayGoodbye(b2Joint* joint) {
  // The result is used unchecked: every joint must have come through createJoint.
  const auto state = std::ranges::find(joints_, joint, &JointState::joint);
  **state = {};
  joints_.erase(state);
}

std::vector<b2Fixture*> World::fixturesIn(const b2AABB& area) const {
  FixtureCollector collector;
  engine_.QueryAABB(&collector, area);
  return collector.found;
}

void World::wakeAround(b2Body& body) const {
  // A disabled body has no proxies, so GetAABB would have nothing to read.
  if (!body.IsEnabled()) return;
  body.SetAwake(true);
  for (b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next) {
    if (edge->contact->IsTouching()) edge->other->SetAwake(true);
  }
  // Bodies that overlap without a contact yet are found by their bounding boxes, provided the
  // collision filters let the two fixtures meet.
  for (b2Fixture* own = body.GetFixtureList(); own; own = own->GetNext()) {
    for (b2Fixture* near : fixturesIn(own->GetAABB(0))) {
      if (b2ContactFilter().ShouldCollide(own, near)) near->GetBody()->SetAwake(true);
    }
  }
}

void World::forEachBody(void (Body::*action)()) {
  for (b2Body* body = engine_.GetBodyList(); body; body = body->GetNext()) {
    // The ground has no owner to call. The action must not destroy the body, whose successor is
    // read afterwards.
    if (body != ground_) (ownerOf(*body).*action)();
  }
}

void World::step() {
  forEachBody(&Body::followNode);
  engine_.Step(1.F / framesPerSecond, velocityIterations, positionIterations);
  forEachBody(&Body::moveNode);
  // Nodes have moved by now, so an action that calls placed starts from the new positions. Taking
  // the list out first leaves waiting_ empty for the next step.
  for (const auto& action : std::exchange(waiting_, {})) action();
  contacts_.deliver();
}

}  // namespace jumblix

#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <box2d/box2d.h>

#include "platform/physics/contacts.hpp"
#include "platform/physics/units.hpp"

namespace jumblix {

/// What the copies of a Joint share.
struct JointState {
  World* world = nullptr;  ///< Null once the joint is gone.
  b2Joint* joint = nullptr;
  float hertz = 5;
  float dampingRatio = 0.7F;
};

/// Box2D's world, and what keeps it in step with the nodes.
class World : private b2DestructionListener {
public:
  World();

  Scale scale;

  b2World& engine() { return engine_; }
  /// Belongs to no node, and holds the far end of touch joints.
  b2Body& ground() { return *ground_; }
  int numBodies() const { return engine_.GetBodyCount() - 1; }

  /// Box2D allows no change during a step, so one that is asked for then waits for its end.
  void whenUnlocked(std::function<void()> action);

  b2Body& createBody(Body& owner, b2BodyDef definition);
  void destroyBody(b2Body& body);
  /// Where its node is now. Null for a body that has been removed.
  static b2Body* placed(Body* body);
  static Body& ownerOf(b2Body& body);

  void createJoint(const std::shared_ptr<JointState>& state, const b2JointDef& definition);
  void destroyJoint(JointState& state);

  std::vector<b2Fixture*> fixturesIn(const b2AABB& area) const;
  /// Box2D looks for no contacts between bodies that are fixed or asleep.
  void wakeAround(b2Body& body) const;

  void step();

private:
  void SayGoodbye(b2Joint* joint) override;
  void SayGoodbye(b2Fixture* /*fixture*/) override {}
  void forEachBody(void (Body::*action)());

  Contacts contacts_;
  b2World engine_;
  b2Body* ground_;
  std::vector<std::shared_ptr<JointState>> joints_;
  std::vector<std::function<void()>> waiting_;
};

}  // namespace jumblix

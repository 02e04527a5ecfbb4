/*
 * Creates touch and pivot joints in the Box2D world and changes them later through handles. Copies
 * of a handle share one JointState, which gets its joint when Box2D makes it and is reset when the
 * joint goes. Creation and changes both pass through World::whenUnlocked, so during a step they
 * queue in call order, and a setter called right after creation still finds its joint.
 */
#include "platform/physics/physics.hpp"
#include "platform/physics/world.hpp"

namespace jumblix {
namespace {

constexpr float touchForcePerKilogram = 1000;
constexpr double stiffestHertz = 1000;

b2MouseJoint& mouseJoint(JointState& state) {
  return static_cast<b2MouseJoint&>(*state.joint);
}

// Box2D keeps only the stiffness and damping derived from the bodies' masses, so both are worked
// out again from the state whenever hertz or ratio changes.
void tuneSpring(JointState& state) {
  b2MouseJoint& joint = mouseJoint(state);
  float stiffness = 0;
  float damping = 0;
  b2LinearStiffness(stiffness, damping, state.hertz, state.dampingRatio, joint.GetBodyA(),
                    joint.GetBodyB());
  joint.SetStiffness(stiffness);
  joint.SetDamping(damping);
}

}  // namespace

Joint::operator bool() const {
  return state_ && state_->world;
}

void Joint::change(std::function<void(JointState&)> action) {
  if (!*this) return;
  state_->world->whenUnlocked([state = state_, action = std::move(action)] {
    // Tested again because a queued action may run after the joint has gone, for instance along
    // with one of its bodies.
    if (state->joint) action(*state);
  });
}

void Joint::remove() {
  change([](JointState& state) { state.world->destroyJoint(state); });
}

void TouchJoint::setTarget(Point target) {
  // The sum is NaN if either coordinate is. The old target then stays, where tame would turn the
  // NaN into 0.
  if (std::isnan(target.x + target.y)) return;
  change([target](JointState& state) {
    mouseJoint(state).SetTarget(state.world->scale.toMetres(target));
  });
}

void TouchJoint::setMaxForce(double force) {
  change([force](JointState& state) { mouseJoint(state).SetMaxForce(tameSize(force)); });
}

void TouchJoint::setFrequency(double hertz) {
  change([hertz](JointState& state) {
    state.hertz = tame(hertz, 0, stiffestHertz);
    tuneSpring(state);
  });
}

void TouchJoint::setDampingRatio(double ratio) {
  change([ratio](JointState& state) {
    state.dampingRatio = tameSize(ratio);
    tuneSpring(state);
  });
}

void PivotJoint::setRotationLimits(double lower, double upper) {
  change([from = tame(toRadians(lower)), to = tame(toRadians(upper))](JointState& state) {
    auto& joint = static_cast<b2RevoluteJoint&>(*state.joint);
    // Box2D needs the lower limit first: 90 and -90 degrees become about -1.57 to 1.57 radians.
    joint.SetLimits(std::min(from, to), std::max(from, to));
    joint.EnableLimit(true);
  });
}

TouchJoint Physics::addTouchJoint(Node& node, Point grip) {
  TouchJoint joint;
  joint.state_ = std::make_shared<JointState>(JointState{.world = world_.get()});
  world_->whenUnlocked([this, state = joint.state_, held = node.body(), grip] {
    b2MouseJointDef definition;
    definition.bodyA = &world_->ground();
    definition.bodyB = World::placed(held);
    // The body may have been removed while this waited. Resetting the state makes the handle test
    // false.
    if (!definition.bodyB) {
      *state = {};
      return;
    }
    definition.target = world_->scale.toMetres(grip);
    // A body of 2 kilograms gets at most 2000 newtons.
    definition.maxForce = touchForcePerKilogram * definition.bodyB->GetMass();
    world_->createJoint(state, definition);
    tuneSpring(*state);
    // Creating a joint does not wake a sleeping body.
    definition.bodyB->SetAwake(true);
  });
  return joint;
}

PivotJoint Physics::addPivotJoint(Node& a, Node& b, Point pivot) {
  PivotJoint joint;
  joint.state_ = std::make_shared<JointState>(JointState{.world = world_.get()});
  world_->whenUnlocked([this, state = joint.state_, first = a.body(), second = b.body(), pivot] {
    if (!World::placed(first) || !World::placed(second) || first == second) {
      *state = {};
      return;
    }
    b2RevoluteJointDef definition;
    // The anchors and the zero angle come from where the bodies are now, so both are placed at
    // their nodes first.
    definition.Initialize(World::placed(first), World::placed(second),
                          world_->scale.toMetres(pivot));
    world_->createJoint(state, definition);
  });
  return joint;
}

}  // namespace jumblix

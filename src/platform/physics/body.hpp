#pragma once

#include <cstdint>
#include <functional>
#include <variant>
#include <vector>

#include "platform/display/node.hpp"

class b2Body;

namespace jumblix {

class World;

enum class BodyType { dynamic, fixed, kinematic };

struct CollisionFilter {
  std::uint16_t categoryBits = 1;
  std::uint16_t maskBits = 0xFFFF;
  std::int16_t groupIndex = 0;
};

// Shapes are in units, from a picture's centre whatever its anchor, and from a group's origin.
// The node's scale does not apply to them.

/// The node's own unscaled bounds.
struct BoundsShape {};
struct BoxShape {
  Size size;
  Point centre;
  double angle = 0;
};
struct CircleShape {
  double radius = 0;
  Point centre;
};
/// Convex, with 3 to 8 points. A sliver is dropped.
struct PolygonShape {
  std::vector<Point> points;
};

struct Fixture {
  std::variant<BoundsShape, BoxShape, CircleShape, PolygonShape> shape;
  double density = 1;
  double friction = 0.3;
  double bounce = 0.2;
  CollisionFilter filter;
  bool sensor = false;
};

struct CollisionEvent {
  enum class Phase { began, ended };
  Phase phase;
  Node& other;
};

/// Comes in the middle of a step: what its handler does to bodies takes effect after that.
struct PreCollisionEvent {
  Node& other;
  bool enabled = true;  ///< Cleared, it lets the two pass through each other in this step.
};

struct PostCollisionEvent {
  Node& other;
  double force = 0;  ///< The normal impulse.
  double friction = 0;
};

/// A rigid body, made by Physics::addBody. It lives at its node's own x, y and rotation, whatever
/// the ancestors do; writing those moves it. Velocities are in units and degrees a second.
/// Impulses and forces are in SI units, and their points in units of the node's parent.
/// Once it has been removed, every call does nothing.
class Body : public Attachment {
public:
  Body(World& world, Node& node, BodyType type, const std::vector<Fixture>& fixtures);

  Node& node() const { return node_; }

  BodyType type() const;
  void setType(BodyType type);
  bool active() const;
  void setActive(bool active);
  bool awake() const;
  void setAwake(bool awake);
  void setSleepingAllowed(bool allowed);
  bool sensor() const;
  /// Of all its fixtures.
  void setSensor(bool sensor);
  void setBullet(bool bullet);
  bool fixedRotation() const;
  void setFixedRotation(bool fixed);
  double gravityScale() const;
  void setGravityScale(double scale);
  double linearDamping() const;
  void setLinearDamping(double damping);
  double angularDamping() const;
  void setAngularDamping(double damping);

  /// In kilograms.
  double mass() const;
  Point linearVelocity() const;
  void setLinearVelocity(Point velocity);
  double angularVelocity() const;
  void setAngularVelocity(double velocity);

  /// At the centre of mass when no point is given.
  void applyLinearImpulse(Point impulse, std::optional<Point> at = {});
  void applyAngularImpulse(double impulse);
  /// For one step.
  void applyForce(Point force, std::optional<Point> at = {});
  void applyTorque(double torque);

  void release() override;

private:
  friend class World;
  struct Pose {
    double x = 0;
    double y = 0;
    double rotation = 0;

    bool operator==(const Pose&) const = default;
  };

  void build(BodyType type, const std::vector<Fixture>& fixtures);
  void change(std::function<void(b2Body&)> action);
  Pose nodePose() const { return {node_.x, node_.y, node_.rotation}; }
  void followNode();
  void moveNode();

  World& world_;
  Node& node_;
  b2Body* body_ = nullptr;
  Pose pose_;  // The node's, when the two last agreed.
};

}  // namespace jumblix

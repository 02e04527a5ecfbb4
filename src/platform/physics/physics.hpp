#pragma once

#include <memory>
#include <vector>

#include "platform/physics/body.hpp"

namespace jumblix {

struct JointState;

/// Refers to a joint, which ends with either of its bodies. Calls on one that is gone do nothing.
class Joint {
public:
  explicit operator bool() const;
  void remove();

protected:
  friend class Physics;
  void change(std::function<void(JointState&)> action);

  std::shared_ptr<JointState> state_;
};

/// Pulls a point of a body towards a target, softly: at first with up to 1000 newtons for each
/// kilogram, at 5 hertz and a damping ratio of 0.7.
class TouchJoint : public Joint {
public:
  void setTarget(Point target);
  void setMaxForce(double force);
  void setFrequency(double hertz);
  void setDampingRatio(double ratio);
};

class PivotJoint : public Joint {
public:
  /// In degrees.
  void setRotationLimits(double lower, double upper);
};

/// One fixture of a body, where it is now, in the coordinates in which the bodies live.
struct PlacedShape {
  Body& body;
  std::variant<CircleShape, PolygonShape> shape;  ///< A polygon's points run clockwise.
  bool sensor;
};

/// The world of rigid bodies: 380 units a metre, one step a frame while it runs.
class Physics {
public:
  enum class DrawMode { normal, hybrid, debug };

  /// `platform` may still be under construction.
  explicit Physics(const Platform& platform);
  ~Physics();

  void start() { running_ = true; }
  void pause() { running_ = false; }
  bool running() const { return running_; }
  /// In metres a second squared; 0, 9.8 at first.
  void setGravity(Point gravity);
  Point gravity() const;
  /// For a world that has no bodies yet.
  void setScale(double unitsPerMetre);
  double scale() const;
  /// Anything but `normal` outlines the bodies.
  void setDrawMode(DrawMode mode);

  /// Replaces the body that the node has. Without fixtures, it is a box of the node's bounds.
  Body& addBody(Node& node, BodyType type, const std::vector<Fixture>& fixtures = {});
  void removeBody(Node& node);

  /// Points are in the coordinates in which the bodies live. Without a body there is no joint.
  TouchJoint addTouchJoint(Node& node, Point grip);
  PivotJoint addPivotJoint(Node& a, Node& b, Point pivot);

  /// The fixtures of active bodies that may reach into the area, whatever their filters.
  std::vector<PlacedShape> shapesIn(const Rect& area) const;

  int numBodies() const;
  /// One step, then its contact events.
  void step();

private:
  const Platform& platform_;
  std::unique_ptr<World> world_;
  Handle<Group> outlines_;
  bool running_ = false;
};

}  // namespace jumblix

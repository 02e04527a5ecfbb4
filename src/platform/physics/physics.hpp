#pragma once

#include <memory>
#include <vector>

#include "platform/physics/body.hpp"

namespace jumblix {

/// Refers to a joint, which ends with either of its bodies. Calls on one that is gone do nothing.
class Joint {
public:
  explicit operator bool() const;
  void remove();
};

/// Pulls a point of a body towards a target, softly.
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

/// The world of rigid bodies: 380 units a metre, one step a frame while it runs.
class Physics {
public:
  enum class DrawMode { normal, hybrid, debug };

  /// `platform` may still be under construction.
  explicit Physics(const Platform& platform);
  ~Physics();

  void start();
  void pause();
  bool running() const;
  /// In metres a second squared; 0, 9.8 at first.
  void setGravity(Point gravity);
  void setScale(double unitsPerMetre);
  /// Anything but `normal` outlines the bodies.
  void setDrawMode(DrawMode mode);

  /// Replaces the body that the node has. Without fixtures, it is a box of the node's bounds.
  Body& addBody(Node& node, BodyType type, const std::vector<Fixture>& fixtures = {});
  void removeBody(Node& node);

  /// Points are in the coordinates in which the bodies live. Without a body there is no joint.
  TouchJoint addTouchJoint(Node& node, Point grip);
  PivotJoint addPivotJoint(Node& a, Node& b, Point pivot);

  int numBodies() const;
  /// One step, then its contact events.
  void step();
};

}  // namespace jumblix

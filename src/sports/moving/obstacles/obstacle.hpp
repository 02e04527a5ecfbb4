#pragma once

#include "platform/display/node.hpp"

namespace jumblix::sports {

/// A thing on the course that has to be jumped over. Its node stands in the character's group.
class Obstacle {
public:
  Obstacle(Node& node, const Node& character);
  virtual ~Obstacle() = default;

  Node& node() const { return *node_; }
  /// Where it stands until it is hit.
  Point place() const { return place_; }

  /// It is knocked over.
  virtual void fall() = 0;
  /// Back to its place and its look.
  virtual void reset() = 0;

  /// An obstacle of the demonstration takes no part in the play.
  void onAfterHideDemo() { node_->alpha = 0; }
  /// Just behind the character, or just in front of it.
  void bringToBack();
  void bringToFront();

protected:
  /// For one that is a single picture: upright, whole, and in front of the character.
  void standUp();

private:
  Handle<Node> node_;
  const Node& character_;
  Point place_;
};

}  // namespace jumblix::sports

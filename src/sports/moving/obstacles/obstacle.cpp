/*
 * Places an obstacle's node behind or in front of the character, and puts a fallen one back where
 * it stood when it was constructed.
 */
#include "sports/moving/obstacles/obstacle.hpp"

#include "foundation/display/order.hpp"
#include "foundation/tweens/tweens.hpp"
#include "platform/display/group.hpp"

namespace jumblix::sports {

Obstacle::Obstacle(Node& node, const Node& character)
    : node_(node), character_(character), place_(node.position()) {
  node.myName = "obstacle";
}

void Obstacle::bringToBack() {
  reorderGroup(*node_, *node_->parent(), {.objReference = &character_, .skipXY = true});
}

void Obstacle::bringToFront() {
  reorderGroup(*node_, *node_->parent(),
               {.type = Order::aft, .objReference = &character_, .skipXY = true});
}

void Obstacle::standUp() {
  // A transition that is still running would otherwise go on changing the values set below.
  cancelAllTrans(*node_);
  node_->setPosition(place_);
  node_->rotation = 0;
  node_->alpha = 1;
  bringToFront();
}

}  // namespace jumblix::sports

#pragma once

#include "platform/display/node.hpp"

namespace jumblix::sports {

/// Keeps two hands at the local time for as long as it lives.
class WallClock {
public:
  WallClock(Node& hourHand, Node& minuteHand);

private:
  void draw();

  Handle<Node> hourHand_;
  Handle<Node> minuteHand_;
  Lifetime life_;
};

}  // namespace jumblix::sports

#pragma once

#include "rig/view/skeleton.hpp"
#include "sports/sport_module.hpp"

namespace jumblix {
class CharView;
}

namespace jumblix::sports {

/// Hangs the gym's sandbag from its chain, with its centre at `place`, and answers it.
Node& hangSandbag(const SportParams& params, Group& group, Point place);

/// The gloves on the character's hands, and the unseen circles with which they strike the bag.
class Gloves {
public:
  /// The circles stand in `group`, as the bag does.
  Gloves(GymProps& props, Group& group, CharView& view);

  /// Every frame.
  void followHands();

private:
  CharView& view_;
  PerLimb<Handle<Node>> circles_;
};

}  // namespace jumblix::sports

#pragma once

#include "kitchen/appliances/appliance.hpp"
#include "kitchen/room_context.hpp"

namespace jumblix::kitchen {

class Counter;
class Glass;
class LooseFoods;
class Reactions;

/// Brings what an appliance has made back to the counter while the room zooms out.
class FoodReturn {
public:
  struct Parts {
    Counter& counter;
    LooseFoods& looseFoods;
    Reactions& reactions;
    Glass& glass;
  };

  FoodReturn(const RoomContext& room, const Parts& parts) : room_(room), parts_(parts) {}

  /// Foods fly to the middle of the room, and a drink fills the glass.
  void takeBack(const HandBack& handBack, Millis zoomTime);
  /// The zoom has ended: they drop, and the character looks at one of them.
  void land();

private:
  void fly(Food& food, Millis zoomTime);

  const RoomContext& room_;
  Parts parts_;
  FoodList flying_;
};

}  // namespace jumblix::kitchen

/*
 * Routes a food's touches to the room's handler, through a copy of it made at that moment.
 */
#include "kitchen/room_context.hpp"

#include "kitchen/foods/food.hpp"

namespace jumblix::kitchen {

void RoomContext::makeDraggable(Food& food) const {
  food.touchEnabled = true;
  food.node().touch.set(food.node(), [&food, handler = onFoodTouch](const TouchEvent& event) {
    return handler(food, event);
  });
}

}  // namespace jumblix::kitchen

/*
 * Carries an appliance's results through the zoom-out: takeBack() fills the glass and starts the
 * flights, and land() later makes the foods ordinary loose ones again. Between the two calls
 * flying_ holds the foods, which have no touch handler and are out of the physics engine.
 */
#include "kitchen/zoom/food_return.hpp"

#include "foundation/display/order.hpp"
#include "foundation/tweens/tweens.hpp"
#include "kitchen/character/reactions.hpp"
#include "kitchen/foods/loose_foods.hpp"
#include "kitchen/furniture/counter.hpp"
#include "kitchen/kitchen_art.hpp"

namespace jumblix::kitchen {

void FoodReturn::takeBack(const HandBack& handBack, Millis zoomTime) {
  if (!handBack.blendedFoods.empty()) {
    std::vector<FoodTraits> blended;
    for (const FoodPtr& food : handBack.blendedFoods) blended.push_back(*food);
    parts_.glass.fill(handleBlendedFoods(blended, handBack.mixedColor));
  }

  for (const FoodPtr& food : handBack.placedFoods) {
    if (!food->exists()) {
      mOut(room_.services, "ERROR: in f.handlePlacedFoods, food has been removed!!!!");
    } else if (!food->toBeRemoved) {
      fly(*food, zoomTime);
      flying_.push_back(food);
    }
  }
}

void FoodReturn::fly(Food& food, Millis zoomTime) {
  Node& node = food.node();
  food.letGo();
  node.touch.clear();
  cancelAllTrans(node);
  removeFoodFromPhysicsEngine(food);
  reorderGroup(node, room_.mainGroup);

  // One that was tossed high must come down, or it would land on top of the ceiling.
  const double highest = room_.layout.visible.top + 200;
  // x ends between halfW - 200 and halfW. y rises by 200 within its limits: with visible.top 0 and
  // halfH 800, 900 becomes 600 and 300 becomes 200. At 0.8 of the zoom time, the move ends before
  // the scaling does.
  moveXY(node, {.x = halfW - 200 + room_.services.random.upTo(200),
                .y = std::clamp(node.y - 200, highest, halfH - 200),
                .dur = 0.8 * zoomTime});
  scaleObj(node, {.sc = node.xScale / room_.art.imgScale() * zoomOnPick * food.fridge.sc,
                  .dur = zoomTime});
}

void FoodReturn::land() {
  // The list is emptied at once, so a second call finds nothing to land.
  FoodList landing = std::exchange(flying_, {});
  // A food may have been removed during its flight.
  std::erase_if(landing, [](const FoodPtr& food) { return !food->exists(); });
  if (landing.empty()) return;

  for (auto next = landing.rbegin(); next != landing.rend(); ++next) {
    Food& food = **next;
    food.inActivity = false;
    food.picked = true;
    // A leftover value would make a later drop refit the food as if it had been lifted during a
    // zoom.
    food.scaleToFullStart.reset();
    room_.makeDraggable(food);
    parts_.counter.receive(food);
    room_.foods.addFoodToPhysicsEngine(food);
    // False, because this does not count as a first drop.
    parts_.looseFoods.addFoodInScene(food, false);
  }
  parts_.reactions.lookAndReact(*room_.services.random.pick(landing), 1000ms);
}

}  // namespace jumblix::kitchen

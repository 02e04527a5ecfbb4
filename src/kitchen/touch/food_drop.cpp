/*
 * Decides where a released food ends up by testing places in a fixed order: the fridge, the mouth,
 * an appliance, and otherwise a free fall. A food that its target refuses usually ends in
 * setLoose(), which hands it to the counter outside a zoom and registers it with the loose foods.
 */
#include "kitchen/touch/food_drop.hpp"

#include "kitchen/character/char_holder.hpp"
#include "kitchen/character/feeding.hpp"
#include "kitchen/foods/loose_foods.hpp"
#include "kitchen/fridge/fridge_slide.hpp"
#include "kitchen/fridge/fridge_stock.hpp"
#include "kitchen/furniture/counter.hpp"
#include "kitchen/zoom/activity_zones.hpp"
#include "kitchen/zoom/zoom.hpp"

namespace jumblix::kitchen {
namespace {

/// A food that is faster along either axis is only flying past an appliance.
constexpr double maxDropSpeed = 1000;
constexpr Millis homeFlightTime = 350ms;

// The axes are tested one by one: (300, -1200) is flying, but (900, 900) is not, although its
// speed is about 1273.
bool isFlying(const Food& food) {
  const Point velocity = food.velocity();
  return std::max(std::abs(velocity.x), std::abs(velocity.y)) > maxDropSpeed;
}

}  // namespace

void FoodDrop::drop(Food& food) {
  // Undoes the lock that FoodDrag set for the time of the drag.
  if (Body* body = food.body()) body->setFixedRotation(false);
  if (food.node().x > parts_.fridge.getLeftSideGlobal()) return dropOnFridge(food);

  parts_.fridge.renderAbove();
  // Reached only when the food stays out of the fridge. One dropped on the fridge returns above,
  // since it may fill its own place again.
  parts_.stock.refillFridge(food.foodIndex);

  if (parts_.character.checkIfFoodNearMouth(food)) {
    dropAtMouth(food);
  } else if (const std::optional<ApplianceID> id = parts_.zones.applianceUnder(food)) {
    dropOnAppliance(food, *id);
  } else {
    throwFood(food);
  }
}

void FoodDrop::dropOnFridge(Food& food) {
  if (food.isSliced || parts_.stock.existsInInventory(food.foodIndex)) {
    // There is no place for it: it falls through everything, down to the wall that removes it.
    food.touchEnabled = false;
    if (Body* body = food.body()) body->setSensor(true);
    return;
  }
  // With the fridge out of use and no zoom, the flight home is cut to 1 ms.
  const bool isSeen = parts_.fridgeSlide.foodsCanBeTaken() || room_.state.inZoomMode();
  parts_.stock.putBack(food, isSeen ? homeFlightTime : 1ms);
}

void FoodDrop::dropAtMouth(Food& food) {
  parts_.zones.leave(food);
  if (!parts_.feeding.offer(food)) setLoose(food);
}

void FoodDrop::dropOnAppliance(Food& food, ApplianceID id) {
  // This comes before the speed test, so a fast food still counts as dropped into a zoomed
  // appliance.
  if (room_.state.inZoomMode()) return dropIntoZoomedAppliance(food);
  if (isFlying(food)) return throwFood(food);
  if (!parts_.zoom.onActivateArea(id, &food)) setLoose(food);
}

void FoodDrop::dropIntoZoomedAppliance(Food& food) {
  Appliance& appliance = *room_.state.zoomedAppliance;
  if (!appliance.canDropObject()) return room_.foods.addFoodToPhysicsEngine(food);
  food.inActivity = true;
  appliance.onFoodDropped(&food, true);
}

void FoodDrop::throwFood(Food& food) {
  setLoose(food);
  parts_.feeding.watchThrown(food);
}

void FoodDrop::setLoose(Food& food) {
  if (!room_.state.inZoomMode()) {
    // The exchange clears the mark, so the refit happens once for each lift during a zoom.
    if (std::exchange(food.scaleToFullStart, {})) fitForRoom(food);
    parts_.counter.receive(food);
  }
  // The second argument is true on the first drop only, as the exchange returns the old flag.
  parts_.looseFoods.addFoodInScene(food, !std::exchange(food.alreadyDropped, true));
}

/// One that was lifted during a zoom and held beyond its end would fall through the counter.
void FoodDrop::fitForRoom(Food& food) const {
  // Adding the food again sets up its physics at the new scale, so the scale is set before and the
  // velocity is carried across.
  const Point velocity = food.velocity();
  food.node().setScale(zoomOnPick * food.fridge.sc);
  room_.foods.addFoodToPhysicsEngine(food);
  food.body()->setLinearVelocity(velocity);
}

}  // namespace jumblix::kitchen

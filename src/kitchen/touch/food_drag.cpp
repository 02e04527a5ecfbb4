/*
 * Turns the touch events of a food into a hold, a fridge scroll or a drag, and passes the food to
 * FoodDrop when the finger lifts. A touch first goes through take(); a food still in the fridge
 * then waits in moveInFridge() until the direction of the finger decides between lift() and
 * scrolling. Outside a zoom, the mouth, the zones and the fridge hear of a held food both at its
 * touch events and from a frame listener. The list touched_ may hold foods already let go, so it
 * is read through touchedObjects(), which drops them.
 */
#include "kitchen/touch/food_drag.hpp"

#include "foundation/display/order.hpp"
#include "foundation/maths/angles.hpp"
#include "foundation/touch/grabbing.hpp"
#include "foundation/tweens/tweens.hpp"
#include "kitchen/character/char_holder.hpp"
#include "kitchen/character/reactions.hpp"
#include "kitchen/foods/food_handling.hpp"
#include "kitchen/fridge/fridge_slide.hpp"
#include "kitchen/fridge/fridge_stock.hpp"
#include "kitchen/physics/knocks.hpp"
#include "kitchen/touch/food_drop.hpp"
#include "kitchen/zoom/activity_zones.hpp"
#include "platform/time/timers.hpp"

namespace jumblix::kitchen {
namespace {

// From straight down. A steeper drag scrolls the fridge, once it is long enough.
constexpr double minLiftAngle = 25;
constexpr double maxLiftAngle = 165;
constexpr double scrollSlack = 20;

constexpr double fullyGrownDistFromRHS = 2000;
constexpr double restingSpeed = 30;
constexpr Millis mouthCheckInterval = 2000ms;

}  // namespace

FoodDrag::FoodDrag(const RoomContext& room, const Parts& parts)
    : room_(room),
      parts_(parts),
      sounds_(room.services),
      foodDrag_(room.services, sounds_, kitchenSoundsDir + "fridge/", "food_drag", 3),
      frameListener_(room.services.frames) {
  // Within this class announce() is what closes the mouth otherwise, and it runs for held foods
  // only. This timer shuts a mouth left open after a release.
  room.services.timers.every(mouthCheckInterval, life_, [this] {
    if (touchedObjects().empty()) parts_.character.closeMouth(true);
  });
  frameListener_.set(life_, [this] { followTrailingFoods(); });
}

bool FoodDrag::onFoodTouch(Food& food, const TouchEvent& event) {
  if (!takesTouches(food)) {
    food.letGo();  // The fridge may have shut on the finger.
    return false;
  }

  ageSoundMarks(food.node());
  if (event.phase == TouchPhase::began) {
    // Only new touches are refused during a zoom; a drag already under way would go on, which is
    // why dropAll() exists.
    if (room_.state.zoomRunning) return false;
    take(food, event);
  } else if (!food.isHeldBy(event.id)) {
    return false;
  } else if (event.released()) {
    release(food);
  } else if (food.picked) {
    drag(food, event.position);
  } else {
    moveInFridge(food, event);
  }
  return true;
}

void FoodDrag::dropAll() {
  for (const FoodPtr& food : touchedObjects()) {
    food->letGo();
    // A food not yet picked is still in the fridge, so it needs neither a body nor a replacement.
    if (!food->picked) continue;
    room_.foods.addFoodToPhysicsEngine(*food);
    parts_.stock.refillFridge(food->foodIndex);
  }
}

bool FoodDrag::takesTouches(const Food& food) const {
  return food.touchEnabled && !food.toBeRemoved &&
         (food.picked || parts_.fridgeSlide.foodsCanBeTaken());
}

void FoodDrag::take(Food& food, const TouchEvent& event) {
  Node& node = food.node();
  // Pending timers and transitions go first, or a running fade or scaling could overwrite the
  // values set below.
  food.myTimer.cancel();
  cancelAllTrans(node);
  node.alpha = 1;
  if (!food.picked) node.setScale(food.fridge.sc);

  food.hold(event.id);
  // A second finger may begin on a food that is already listed. It becomes the holder, but the
  // list must not name the food twice.
  if (!containsFood(touched_, food)) touched_.push_back(food.ptr());
  if (!room_.state.inZoomMode()) parts_.character.lookAt(food);

  Body* body = food.body();
  // A food without a body stops here: lift() will give it one and tie it to the finger.
  if (!body) return;
  reorderGroup(node, room_.mainGroup);
  food.tie(event.position);
  body->setFixedRotation(true);
  stopBody(*body);
  rotateObj(node,
            {.rot = closestRot(node.rotation, fullTurn), .dur = 250ms, .ease = Ease::outQuad});
}

void FoodDrag::moveInFridge(Food& food, const TouchEvent& event) {
  // The angle alone decides on a lift, however short the move. From (500, 500), a move to (510,
  // 515) is about 34 degrees off straight down and lifts; (505, 515) is about 18 degrees and does
  // nothing yet; (505, 525) is steep and more than 20 units long, so it scrolls.
  const double angle = std::abs(angleBetweenPoints(event.start, event.position).angle);
  if (angle > minLiftAngle && angle < maxLiftAngle) {
    // Held where it was pressed: a quick first move would otherwise leave it trailing behind the
    // finger, by as far as that move went, for the rest of the drag.
    lift(food, event.start);
    drag(food, event.position);
  } else if (std::abs(event.position.y - event.start.y) > scrollSlack) {
    // Letting go first makes onFoodTouch() ignore the rest of this finger's moves, which now
    // belong to the fridge.
    food.letGo();
    parts_.fridgeSlide.scrollWith(event);
  }
}

void FoodDrag::lift(Food& food, Point grip) {
  parts_.stock.takeOut(food);
  foodDrag_.play();

  Node& node = food.node();
  const double scale = zoomOnPick * food.fridge.sc;
  if (room_.state.inZoomMode()) {
    node.setScale(scale);
    food.scaleToFullStart = scale;
  } else {
    scaleObj(node, {.sc = scale, .dur = 150ms});
  }
  // Outside a zoom the node has only begun to grow, so its scale is still that of the fridge. The
  // body is given the final scale instead: 0.6 for a fridge scale of 0.4, if zoomOnPick were 1.5.
  room_.foods.addFoodToPhysicsEngine(food, false, zoomOnPick * node.xScale);
  food.body()->setFixedRotation(true);
  food.tie(grip);
}

void FoodDrag::drag(Food& food, Point finger) {
  food.pullTo(finger);
  if (room_.state.inZoomMode()) {
    room_.state.zoomedAppliance->dragWhenZoomed();
    growTowardsAppliance(food);
  } else {
    announce(food);
  }
}

/// A food trails behind its finger, and so may arrive somewhere after the finger has stopped.
void FoodDrag::followTrailingFoods() {
  // While zoomed, drag() speaks to the zoomed appliance alone, so there is nothing to announce.
  if (room_.state.inZoomMode()) return;
  for (const FoodPtr& food : touchedObjects()) {
    if (food->velocity().length() > restingSpeed) announce(*food);
  }
}

/// Tells the mouth, the appliances and the fridge where a held food is.
void FoodDrag::announce(Food& food) {
  CharHolder& character = parts_.character;
  if (character.checkIfFoodNearMouth(food)) {
    // The mouth takes precedence: a food near it hovers over no appliance, even inside a zone.
    parts_.zones.leave(food);
    if (!character.hasMouthOpen()) character.openMouth();
  } else {
    parts_.zones.rollover(food);
    character.closeMouth();
  }
  callFridgeBack(food);
}

void FoodDrag::growTowardsAppliance(Food& food) const {
  // Set only by a lift during a zoom. Foods without it keep their scale.
  if (!food.scaleToFullStart) return;
  // Distance from the right edge sets the growth: with a visible width of 2500, a food at x 1500
  // is 1000 away and halfway to its natural scale. From 2000 on it is fully grown.
  const double distance = room_.layout.visible.width() - food.node().x;
  food.node().setScale(std::lerp(*food.scaleToFullStart, room_.foods.naturalScale(food),
                                 std::min(1.0, distance / fullyGrownDistFromRHS)));
}

/// A food that is pushed against the hidden fridge brings it in again.
void FoodDrag::callFridgeBack(const Food& food) {
  const double overlap = food.node().contentBounds().right - parts_.fridge.getLeftSideGlobal();
  // Overlap is not enough, as a food may just rest there; it must also be moving right.
  if (parts_.fridgeSlide.state() == FridgeSlide::State::closed && overlap > 50 &&
      food.velocity().x > 40) {
    parts_.fridgeSlide.showFridge();
  }
}

void FoodDrag::release(Food& food) {
  if (!room_.state.inZoomMode()) {
    if (room_.services.random.oneIn(3)) {
      parts_.character.lookAt(food, 1200ms);
    } else {
      parts_.reactions.lookAndReact(food, 300ms);
    }
  }
  // FoodDrop::drop() expects a food that no finger holds, and may open an appliance, so the hold
  // and the list entry end before it runs.
  food.letGo();
  eraseFood(touched_, food);
  if (food.picked) parts_.foodDrop.drop(food);
}

const FoodList& FoodDrag::touchedObjects() {
  // The result is touched_ itself, so a loop over it must neither call this again nor erase from
  // it.
  std::erase_if(touched_, [](const FoodPtr& food) { return !food->isFocus(); });
  return touched_;
}

}  // namespace jumblix::kitchen

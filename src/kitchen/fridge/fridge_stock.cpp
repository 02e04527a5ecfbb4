/*
 * Fills the fridge and tracks which foods are in it. The constructor walks the rows once, giving
 * an unlocked row a food and a locked one a bag; stocked_ then holds one flag per row. takeOut
 * lowers a food's flag, and putBack and refillFridge raise it again. Food indices start at 1, so
 * each lookup subtracts 1. New and returning foods both end in shelve, which hands them to their
 * shelf and makes them draggable.
 */
#include "kitchen/fridge/fridge_stock.hpp"

#include "foundation/display/order.hpp"
#include "foundation/tweens/tweens.hpp"
#include "kitchen/foods/food_handling.hpp"
#include "kitchen/foods/reaction_rules.hpp"
#include "kitchen/kitchen_art.hpp"

namespace jumblix::kitchen {

FridgeStock::FridgeStock(const RoomContext& room, Fridge& fridge, std::vector<FridgeFood> rows,
                         CharID eater)
    : room_(room), fridge_(fridge), rows_(std::move(rows)), eater_(eater), stocked_(rows_.size()) {
  for (int foodIndex = 1; const FridgeFood& row : rows_) {
    if (row.unlocked) {
      addFood(foodIndex);
    } else {
      addBag(row);
    }
    ++foodIndex;
  }
}

void FridgeStock::takeOut(Food& food) {
  reorderGroup(food.node(), room_.mainGroup);
  food.picked = true;
  stocked_.at(food.foodIndex - 1) = false;
}

void FridgeStock::putBack(Food& food, Millis flightTime) {
  // Raised before the flight starts, so a refillFridge call while the food is in the air adds no
  // second piece.
  stocked_.at(food.foodIndex - 1) = true;
  food.picked = false;
  food.touchEnabled = false;
  food.scaleToFullStart.reset();
  removeFoodFromPhysicsEngine(food);

  Node& node = food.node();
  const Point home = fridge_.shelfLocalCoords(food.fridge.shelf, food.fridge.position);
  cancelAllTrans(node);
  node.rotation = food.fridge.rotation;
  scaleObj(node, {.sc = food.fridge.sc, .dur = flightTime});
  moveXY(node, {.x = home.x,
                .y = home.y,
                .dur = flightTime,
                .ease = Ease::outQuad,
                .func = {life_, [this, &food] { shelve(food); }}});
}

void FridgeStock::refillFridge(int foodIndex) {
  if (existsInInventory(foodIndex)) return;

  const Food& food = addFood(foodIndex);
  food.node().alpha = 0;
  // With a shelf scale of 0.5 it starts at 0.35. It is fully opaque after 200 ms, while the
  // elastic growth runs on to 800 ms.
  food.node().setScale(0.7 * food.fridge.sc);
  gradualAlpha(food.node(), {.alpha = 1, .dur = 200ms});
  scaleObj(food.node(), {.sc = food.fridge.sc, .dur = 800ms, .ease = Ease::outElastic});
}

Food& FridgeStock::addFood(int foodIndex) {
  const FridgeFood& row = rows_.at(foodIndex - 1);
  const FoodKind& kind = *row.kind;
  // The row gives shelf and x, the kind gives y, tilt and scale. With half-size art imgScale is 2,
  // so a fridgeSc of 0.3 becomes 0.6.
  const FridgeSpot spot{.shelf = row.shelf,
                        .position = {row.x, kind.y},
                        .rotation = kind.rot,
                        .sc = kind.fridgeSc * room_.art.imgScale()};

  Sprite& picture = room_.art.foodSheet.createSingleObj(fridge_.column(), kind.id);
  picture.rotation = spot.rotation;
  picture.setScale(spot.sc);
  Food& food =
      Food::make(picture, {.kind = &kind,
                           .foodIndex = foodIndex,
                           .fridge = spot,
                           .reactions = drawReactions(kind, eater_, room_.services.random)});
  stocked_.at(foodIndex - 1) = true;
  shelve(food);
  return food;
}

void FridgeStock::addBag(const FridgeFood& row) {
  Sprite& bag = room_.art.foodSheet.createSingleObj(fridge_.column(), "paper_bag");
  // Anchored at its bottom edge, so that y 0 stands it on the shelf.
  bag.anchorY = 1;
  fridge_.addToShelf(row.shelf, bag, {row.bagX, 0});
}

void FridgeStock::shelve(Food& food) {
  fridge_.addToShelf(food.fridge.shelf, food.node(), food.fridge.position);
  room_.makeDraggable(food);
}

}  // namespace jumblix::kitchen

/*
 * Answers the eyes when they ask for something to look at. The answer is nothing, a food or the
 * glass to look at, or an end to the proposal because a reaction has been started here instead.
 */
#include "kitchen/character/attention.hpp"

#include "foundation/touch/drag.hpp"
#include "kitchen/character/reactions.hpp"
#include "kitchen/foods/loose_foods.hpp"

namespace jumblix::kitchen {

Attention::Attention(const RoomContext& room, const Parts& parts)
    : room_(room),
      random_(room.services.random),
      parts_(parts),
      randTableReactOnLookFood_(createRandomTable(room.services, {1, 0, 0})) {
  // The callback captures this, and is therefore tied to life_.
  parts.character.face().eyes().getObjToLookAt = {life_, [this] { return getObjToLookAt(); }};
}

LookProposal Attention::getObjToLookAt() {
  if (!room_.state.roomActive || room_.state.inZoomMode() || !random_.oneIn(3)) return {};

  Node* candidate = pickCandidate();
  if (!candidate || !willReactOnLookFoodDrink()) return {.target = candidate};

  if (Food* food = Food::of(*candidate)) {
    parts_.reactions.lookAndReact(*food, Millis(random_.between(400, 700)));
  } else {
    parts_.glass.lookAndReact();
  }
  return {.end = true};
}

Node* Attention::pickCandidate() {
  // An empty glass is no candidate, even while a finger holds it.
  Node* drink = parts_.glass.quantity() > 0 ? &parts_.glassGroup : nullptr;
  if (drink && isFocus(*drink)) return drink;

  const FoodList held = parts_.looseFoods.getFoodsInScene(true);
  if (!held.empty()) return &random_.pick(held)->node();

  const FoodList lying = parts_.looseFoods.getFoodsInScene(false);
  // With no food lying about, this returns the drink, which may be null. With both present, each
  // has an even chance.
  if (lying.empty() || (drink && random_.oneIn(2))) return drink;
  return &random_.pick(lying)->node();
}

bool Attention::willReactOnLookFoodDrink() {
  // Drawn before the coin is tossed, so the table moves on even in the one case in five that
  // ignores its value.
  const bool inTurn = randTableReactOnLookFood_.giveRandomValue() == 1;
  return random_.oneIn(5) ? random_.oneIn(2) : inTurn;
}

}  // namespace jumblix::kitchen

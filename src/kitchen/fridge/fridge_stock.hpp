#pragma once

#include "kitchen/food_data.hpp"
#include "kitchen/foods/food.hpp"
#include "kitchen/fridge/fridge.hpp"

namespace jumblix::kitchen {

/// What stands on the shelves: one piece of every open food, and a paper bag for each locked one.
class FridgeStock {
public:
  /// The foods' reactions are drawn for that character.
  FridgeStock(const RoomContext& room, Fridge& fridge, std::vector<FridgeFood> rows, CharID eater);

  bool existsInInventory(int foodIndex) const { return stocked_.at(foodIndex - 1); }

  /// A finger lifts it into the room.
  void takeOut(Food& food);
  /// It flies back to its place, which must be free.
  void putBack(Food& food, Millis flightTime);
  /// A new piece pops up, unless the fridge has one.
  void refillFridge(int foodIndex);

private:
  Food& addFood(int foodIndex);
  void addBag(const FridgeFood& row);
  void shelve(Food& food);

  const RoomContext& room_;
  Fridge& fridge_;
  std::vector<FridgeFood> rows_;
  CharID eater_;
  std::vector<bool> stocked_;  // A food that is flying home counts.
  Lifetime life_;
};

}  // namespace jumblix::kitchen

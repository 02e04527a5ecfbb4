#pragma once

#include "kitchen/foods/food_handling.hpp"

namespace jumblix::kitchen {

/// The foods that lie about in the room. When there are too many, the oldest go.
class LooseFoods {
public:
  explicit LooseFoods(const FoodHandling& handling) : handling_(handling) {}

  /// Registers it as the newest. The cap is tested only at every eleventh food that counts.
  void addFoodInScene(Food& food, bool countsTowardsCap);
  /// Those that a finger holds, or else the others; the oldest first.
  FoodList getFoodsInScene(bool held);

private:
  void enforceCap();

  const FoodHandling& handling_;
  FoodList foods_;
  int skipCheck_ = 0;
};

}  // namespace jumblix::kitchen

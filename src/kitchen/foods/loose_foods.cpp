/*
 * Keeps the loose foods in order of arrival and, at a periodic check, fades out the oldest of
 * those that can be touched and that no finger holds.
 */
#include "kitchen/foods/loose_foods.hpp"

namespace jumblix::kitchen {
namespace {

constexpr int maxLooseFoods = 30;
constexpr int checkFrequency = maxLooseFoods / 3;

bool isLoose(const Food& food) {
  return food.exists() && food.picked && !food.toBeRemoved && !food.inActivity;
}

}  // namespace

void LooseFoods::addFoodInScene(Food& food, bool countsTowardsCap) {
  // A food that is added again moves to the back, so it is listed once.
  eraseFood(foods_, food);
  foods_.push_back(food.ptr());
  if (countsTowardsCap && ++skipCheck_ > checkFrequency) {
    skipCheck_ = 0;
    enforceCap();
  }
}

FoodList LooseFoods::getFoodsInScene(bool held) {
  std::erase_if(foods_, [](const FoodPtr& food) { return !isLoose(*food); });
  FoodList found;
  for (const FoodPtr& food : foods_) {
    if (food->touchEnabled && food->isFocus() == held) found.push_back(food);
  }
  return found;
}

void LooseFoods::enforceCap() {
  const FoodList lying = getFoodsInScene(false);
  // With 33 lying, the first three go; the signed size keeps the loop idle below the cap.
  for (int i = 0; i < std::ssize(lying) - maxLooseFoods; ++i) {
    handling_.fadeAndRemove(*lying[i], 70ms);
  }
}

}  // namespace jumblix::kitchen

#pragma once

#include "kitchen/foods/food.hpp"

namespace jumblix::kitchen {

struct KitchenArt;
struct RoomState;

/// In the coordinates of the food's parent. A side that is left out is open.
struct FoodArea {
  std::optional<double> left;
  std::optional<double> top;
  std::optional<double> right;
  std::optional<double> bottom;

  static FoodArea of(const Rect& rect) { return {rect.left, rect.top, rect.right, rect.bottom}; }
};

/// Moves a food until all of it lies in the area, and then calls back. It glides, in Slot::move,
/// unless that is to be `instant` or nothing sticks out.
void forceFoodInArea(Food& food, const FoodArea& area, bool instant, Callback<> callback);

void removeFoodFromPhysicsEngine(Food& food);

/// What the room and its appliances do to a food that depends on the zoom.
class FoodHandling {
public:
  FoodHandling(const KitchenArt& art, const RoomState& state) : art_(art), state_(state) {}

  /// The scale at which a food shows in an appliance.
  double naturalScale(const Food& food) const;
  /// Its outline at that scale of its picture, in the foods' material.
  std::vector<Fixture> fixturesOf(const Food& food, double scale, CollisionFilter filter) const;
  /// A fresh body, for its present scale unless another is given. While an appliance is zoomed it
  /// meets that appliance when `inActivity`, and otherwise only the walls.
  void addFoodToPhysicsEngine(Food& food, bool inActivity = false,
                              std::optional<double> scale = {}) const;

  /// Takes it out of the room for good, and tells the zoomed appliance. Its steam passes to the
  /// replacement. Harmless for a food that is gone already.
  void removeFood(Food& food, Food* replacement = nullptr) const;
  /// It takes no more touches, fades out and is then removed.
  void fadeAndRemove(Food& food, Millis fadeTime) const;

private:
  const KitchenArt& art_;
  const RoomState& state_;
  Lifetime life_;
};

}  // namespace jumblix::kitchen

#pragma once

#include "kitchen/foods/food.hpp"
#include "kitchen/room_context.hpp"
#include "kitchen/sound_family.hpp"

namespace jumblix::kitchen {

class ActivityZones;
class CharHolder;
class FoodDrop;
class Fridge;
class FridgeSlide;
class FridgeStock;
class Reactions;

/// A food under a finger, from the fridge or the counter until it is let go.
class FoodDrag {
public:
  struct Parts {
    const Fridge& fridge;
    FridgeSlide& fridgeSlide;
    FridgeStock& stock;
    CharHolder& character;
    Reactions& reactions;
    ActivityZones& zones;
    FoodDrop& foodDrop;
  };

  FoodDrag(const RoomContext& room, const Parts& parts);

  /// False leaves the touch to what lies below.
  bool onFoodTouch(Food& food, const TouchEvent& event);
  /// At a zoom-in: whatever is still held falls out of the room.
  void dropAll();

private:
  bool takesTouches(const Food& food) const;
  void take(Food& food, const TouchEvent& event);
  void moveInFridge(Food& food, const TouchEvent& event);
  void lift(Food& food, Point grip);
  void drag(Food& food, Point finger);
  void followTrailingFoods();
  void announce(Food& food);
  void growTowardsAppliance(Food& food) const;
  void callFridgeBack(const Food& food);
  void release(Food& food);
  /// Those that a finger still holds.
  const FoodList& touchedObjects();

  const RoomContext& room_;
  Parts parts_;
  SoundTable sounds_;
  SoundFamily foodDrag_;
  FoodList touched_;
  FrameListener frameListener_;
  Lifetime life_;
};

}  // namespace jumblix::kitchen

#pragma once

#include "kitchen/appliances/appliance.hpp"
#include "kitchen/room_context.hpp"

namespace jumblix::kitchen {

class ActivityZones;
class CharHolder;
class Counter;
class Feeding;
class Fridge;
class FridgeSlide;
class FridgeStock;
class LooseFoods;
class Zoom;

/// What becomes of a food that is let go: it goes back into the fridge, into the mouth or into an
/// appliance, or it falls.
class FoodDrop {
public:
  struct Parts {
    Fridge& fridge;
    FridgeSlide& fridgeSlide;
    FridgeStock& stock;
    CharHolder& character;
    Feeding& feeding;
    ActivityZones& zones;
    Zoom& zoom;
    Counter& counter;
    LooseFoods& looseFoods;
  };

  FoodDrop(const RoomContext& room, const Parts& parts) : room_(room), parts_(parts) {}

  /// For a food that has left the fridge, and that no finger holds any more.
  void drop(Food& food);

private:
  void dropOnFridge(Food& food);
  void dropAtMouth(Food& food);
  void dropOnAppliance(Food& food, ApplianceID id);
  void dropIntoZoomedAppliance(Food& food);
  void throwFood(Food& food);
  void setLoose(Food& food);
  void fitForRoom(Food& food) const;

  const RoomContext& room_;
  Parts parts_;
};

}  // namespace jumblix::kitchen

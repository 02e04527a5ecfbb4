#pragma once

#include "kitchen/appliances/appliance.hpp"
#include "kitchen/room_context.hpp"

namespace jumblix::kitchen {

class ApplianceSet;
class Fridge;
class FridgeSlide;

/// Which appliance a food is over. One over which a held food lingers is told so, and stirs.
class ActivityZones {
public:
  ActivityZones(const RoomContext& room, const ApplianceSet& appliances, const Fridge& fridge,
                FridgeSlide& fridgeSlide);

  /// The first zone that holds it; while zoomed, only that appliance's counts.
  std::optional<ApplianceID> applianceUnder(const Food& food) const;

  /// At every move of a held food.
  void rollover(Food& food);
  /// It hovers over no appliance any more.
  void leave(Food& food);
  /// For a zoom-in. The appliances are not told.
  void forgetHovering();

private:
  struct Hover {
    FoodList activeFoods;
    bool announced = false;  // The timer has been started for these foods.
    Task enterTimer;
  };

  bool holds(ApplianceID id, const Food& food) const;
  bool isInFrontOfFridge(const Food& food) const;
  void enter(ApplianceID id, Food& food);
  void announce(ApplianceID id);
  void onAnimateApplianceLoop(ApplianceID id);
  void endHover(ApplianceID id);
  Hover& hoverOf(ApplianceID id) { return hovers_[applianceIndex(id)]; }

  const RoomContext& room_;
  const ApplianceSet& appliances_;
  const Fridge& fridge_;
  FridgeSlide& fridgeSlide_;
  PerAppliance<Hover> hovers_;
  Lifetime life_;
};

}  // namespace jumblix::kitchen

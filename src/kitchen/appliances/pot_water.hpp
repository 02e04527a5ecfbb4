#pragma once

#include "kitchen/appliances/appliance.hpp"

namespace jumblix {
class Liquid;
}

namespace jumblix::kitchen {

/// The water in the pot. It lives in a hidden copy of the pot far to the side, where no food can
/// displace it, and is drawn back over the real one. Each food has a twin there to splash it.
class PotWater {
public:
  /// In the pot's coordinates.
  static constexpr double waterLine = 30;
  /// A food that is faster than this splashes.
  static constexpr double splashSpeed = 950;

  /// It goes to the front of the pot's group.
  PotWater(const ApplianceParams& params, std::string_view potShape);

  /// It boils only while it shows.
  void setShown(bool shown);
  /// The twin goes with the food, or at removeTwin.
  void addTwin(Food& food);
  static void removeTwin(Food& food);
  /// Once a frame. Answers whether the food has just plunged in.
  static bool moveTwin(Food& food, bool inPot);

private:
  void bubble();

  const FoodHandling& foods_;
  Handle<Group> hidden_;
  Handle<Liquid> water_;
  Lifetime life_;
};

}  // namespace jumblix::kitchen

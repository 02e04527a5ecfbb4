#pragma once

#include "kitchen/appliances/appliance.hpp"
#include "play/kitchen_test.hpp"

namespace jumblix {

/// A scenario with one appliance at a time, on a screen so wide that the fridge hides none.
class ApplianceTest : public KitchenTest {
protected:
  using ID = kitchen::ApplianceID;

  ApplianceTest() { options.profile.pixels = wideScreen; }

  static std::string nameOf(ID id);
  const Group& groupOf(ID id) const;
  /// Where a food is dropped in, or the appliance is tapped, at the present zoom.
  Point mouthOf(ID id) const;

  /// Each waits for the zoom to end.
  kitchen::FoodPtr zoomIn(ID id, std::string_view food);
  void zoomIn(ID id, const kitchen::Food& food);
  void zoomIn(ID id);
  /// Until the foods have landed.
  void zoomOut();
  /// Close up, and with the middle of it in view.
  bool zoomedOn(ID id) const;
  bool zoomedOut() const { return groupOf(ID::pot).parent()->xScale == 1; }

  /// Straight down through a food, so far to the right of its centre.
  void chop(const kitchen::Food& food, double offset = 0);
  bool drinks() const { return game->state().face == "drink"; }
  /// Holds the straw to the mouth for so many frames of drinking, and puts the glass back.
  void sip(int frames);
  /// The weight that it adds.
  double feed(const kitchen::Food& food);
};

}  // namespace jumblix

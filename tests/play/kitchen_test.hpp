#pragma once

#include <set>

#include "kitchen/foods/food.hpp"
#include "platform/display/group.hpp"
#include "play/game_test.hpp"

namespace jumblix {

/// A scenario in the kitchen.
class KitchenTest : public virtual GameTest {
protected:
  /// Above the plate, where a food is over no appliance and out of the mouth's reach.
  static constexpr Point abovePlate{924, 1100};

  /// Until the fridge stands open.
  void enterKitchen(const Progress& progress = {});
  void waitForOpenFridge();
  const Node& fridge() const;

  /// Where the fridge has that food, once it has been opened and scrolled so far.
  Point findInFridge(std::string_view id);
  /// Lifts a food out of the fridge and holds it still at that point.
  kitchen::FoodPtr carry(std::string_view id, Point to, FingerID finger = 1);
  /// The same for a food that lies about.
  void carry(const kitchen::Food& food, Point to, FingerID finger = 1);
  /// Carries it there and lets it go.
  kitchen::FoodPtr put(std::string_view id, Point at);
  void put(const kitchen::Food& food, Point at);

  Point mouth() const;
  /// Every face that the character shows in that time.
  std::set<std::string> facesDuring(Millis time);
  /// Until it stands in its place with a face that is at rest.
  void waitForRest();

  /// Those that are not on a shelf, in drawing order.
  kitchen::FoodList foodsInRoom() const;

private:
  void moveAndSettle(Point from, Point to, FingerID finger);
};

}  // namespace jumblix

/*
 * Checks how the fridge scrolls and how it answers for shelves that it doesn't have. The fixture
 * builds the kitchen's parts in order of dependence, ending with a fridge of 21 shelves, so its
 * members can't be reordered freely.
 */
#include <gmock/gmock.h>

#include "kitchen/foods/food_handling.hpp"
#include "kitchen/fridge/fridge_scroll.hpp"
#include "kitchen/kitchen_art.hpp"
#include "support/foundation_test.hpp"

namespace jumblix::kitchen {
namespace {

class FridgeTest : public FoundationTest {
protected:
  Layout layout{services.screen};
  KitchenArt art{platform};
  RoomState state;
  FoodHandling foods{art, state};
  RoomContext room{services, layout, art, state, foods, root};
  Fridge fridge{room, 21};
};

TEST_F(FridgeTest, ScrollsToItsEndsAndRedrawsItsShelvesThere) {
  FridgeScroll scroll(fridge, fullH, {});
  scroll.gotoBot(true);
  // The column is 22 rows of 260 high, one more than there are shelves, and its y falls as the
  // view moves down.
  EXPECT_EQ(fridge.column().y, fullH - 22 * 260);
  // Seen from above, what is on the last shelf stands further back.
  EXPECT_DOUBLE_EQ(fridge.shelfLocalCoords(21, {}).y, fullH - 260 - 7.5 - 10);

  scroll.gotoTop();
  // The scroll to the top is gradual: unfinished after 30 frames, exactly at 0 after 38.
  step(30);
  EXPECT_LT(fridge.column().y, 0);
  step(8);
  EXPECT_EQ(fridge.column().y, 0);
}

TEST_F(FridgeTest, AShelfThatItLacksIsReportedAndTakesNothing) {
  Group& object = root.addGroup();
  // Shelves count from 1, so 21 is the last one and both 22 and 0 are refused, each with its own
  // log entry.
  fridge.addToShelf(22, object, {5, 5});
  EXPECT_EQ(object.parent(), &root);
  EXPECT_EQ(fridge.shelfLocalCoords(0, {5, 5}), Point{});
  EXPECT_THAT(journaled(Journal::Type::log),
              testing::Contains("Error: No Shelf with that index!").Times(2));
}

}  // namespace
}  // namespace jumblix::kitchen

/*
 * Follows foods from the blender's mouth to the glass and into the character's saved weight. Foods
 * that have reached the blade when the view zooms out become a node called "drink", which sips use
 * up until it is gone. The tests therefore zoom out before they look for the drink or reach for
 * the glass.
 */
#include <gmock/gmock.h>

#include "platform/display/graphic.hpp"
#include "play/appliance_test.hpp"

namespace jumblix {
namespace {

using kitchen::FoodPtr;

class Blending : public ApplianceTest {
protected:
  const Graphic* drink() const { return dynamic_cast<const Graphic*>(game->find("drink")); }
};

TEST_F(Blending, TheSipsOfADrinkWeighAsMuchAsItsFoods) {
  enterKitchen({.weight = 20});
  zoomIn(ID::blender, "apple");
  for (const auto* id : {"orange", "watermelon"}) {
    put(id, mouthOf(ID::blender));
    game->wait(1s);
  }
  zoomOut();

  double weight = 0;
  double green = 0;
  for (const auto* id : {"apple", "orange", "watermelon"}) {
    weight += findFood(id)->addsWeight();
    // The drink's colour is the plain mean of its three foods, whatever they weigh.
    green += findFood(id)->color.g / 3;
  }
  ASSERT_NE(drink(), nullptr);
  EXPECT_NEAR(drink()->fill.g, green, 1e-9);

  waitForRest();
  int sips = 0;
  // Sips alternate between 0 and 9 extra frames, so the weight has to add up for brief and longer
  // ones alike. The limit of 20 ends the loop if the glass never empties.
  for (; drink() && sips < 20; ++sips) sip(sips % 2 * 9);
  EXPECT_THAT(sips, testing::AllOf(testing::Ge(3), testing::Lt(20)));
  EXPECT_NEAR(savedWeight(), 20 + weight, 1e-6);

  // An empty glass adds nothing more.
  sip(10);
  EXPECT_NEAR(savedWeight(), 20 + weight, 1e-6);
}

TEST_F(Blending, NobodyDrinksFromAStrawThatStopsShortOfTheMouth) {
  for (const CharID id : allCharIDs) {
    SCOPED_TRACE(charNum(id));
    enterKitchen({.character = charNum(id)});
    zoomIn(ID::blender, "apple");
    game->wait(1s);
    zoomOut();
    waitForRest();

    Point finger = centreOf("glass");
    game->down(finger);
    // The glass starts 60 units left of the mouth and rises 4 at a time, to catch the first height
    // at which drinking begins.
    finger.x = mouth().x - 60;
    while (!drinks() && finger.y > mouth().y) game->move(finger -= Point{0, 4});
    game->wait(300ms);
    ASSERT_TRUE(drinks());
    EXPECT_LT(game->find("straw")->contentBounds().top, mouth().y + 90);
  }
}

TEST_F(Blending, EveryFoodReachesTheBlade) {
  enterKitchen({.allFoods = true});
  zoomIn(ID::blender);
  for (const FoodKind& kind : foodCatalogue()) {
    const FoodPtr food = put(kind.id, mouthOf(ID::blender));
    // A food that can no longer be touched counts as having reached the blade.
    EXPECT_TRUE(game->stepUntil([&] { return !food->touchEnabled; }, 2s)) << kind.id;
  }
  game->wait(3100ms);
  EXPECT_THAT(foodsInRoom(), testing::IsEmpty());
}

TEST_F(Blending, AFoodThatIsStillFallingDoesNotCount) {
  enterKitchen();
  zoomIn(ID::blender);
  put("apple", mouthOf(ID::blender));
  zoomOut();
  EXPECT_EQ(drink(), nullptr);
}

TEST_F(Blending, TheSwitchAlternatesTwoSpeeds) {
  enterKitchen();
  zoomIn(ID::blender);
  tap("blender-switch");
  tap("blender-switch");
  // Two taps have changed the switch before this food arrives, and its angle of 180 is checked
  // while the blender is in use.
  put("apple", mouthOf(ID::blender));
  game->wait(1s);
  EXPECT_EQ(game->find("blender-switch")->rotation, 180);
  zoomOut();

  for (const auto* heard :
       {"blender_loop.wav", "blender_loop2.wav", "food_melt2.mp3", "blender_off2.mp3"}) {
    EXPECT_EQ(timesPlayed(heard), 1) << heard;
  }
  EXPECT_EQ(timesPlayed("blender_start.mp3"), 0);
}

TEST_F(Blending, AnEmptyJarIsNoObstacleInTheNextAppliance) {
  enterKitchen();
  zoomIn(ID::blender);
  zoomOut();
  zoomIn(ID::pot);
  const FoodPtr orange = put("orange", groupOf(ID::pot).localToContent({0, -600}));
  EXPECT_TRUE(game->stepUntil([&] { return orange->inActivity && orange->node().y > 30; }, 2s));
}

}  // namespace
}  // namespace jumblix

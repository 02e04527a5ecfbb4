/*
 * Follows foods through cooking, steaming, removal, placing and collision, with plain shapes
 * standing in for their pictures. `onStartCook` and `onStopCook` drive the tint and the steam,
 * which go on changing as frames pass; `removeFood` ends the steam or hands it to a replacement.
 * The tests keep handles to the emitters, which turn false once the emitter is gone, and so can
 * watch steam outlive its food.
 */
#include "kitchen/foods/food_handling.hpp"

#include <gmock/gmock.h>

#include "kitchen/foods/cooking.hpp"
#include "kitchen/kitchen_art.hpp"
#include "kitchen/physics/knocks.hpp"
#include "kitchen/room_state.hpp"
#include "platform/display/shapes.hpp"
#include "platform/particles/emitter.hpp"
#include "platform/physics/physics.hpp"
#include "support/foundation_test.hpp"

namespace jumblix::kitchen {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class FoodHandlingTest : public FoundationTest {
protected:
  /// 200 by 100.
  Food& addFood(std::string_view id = "chicken") {
    return Food::make(root.add<Rectangle>(Point{}, Size{200, 100}), {.kind = findFood(id)});
  }

  KitchenArt art{platform};
  RoomState state;
  // Built from `art` and `state`, so it has to be declared after them.
  FoodHandling handling{art, state};
};

TEST_F(FoodHandlingTest, CookingBrownsAFoodForSixtyFramesAndItsPiecesKeepThat) {
  Food& food = addFood();
  const auto redOf = [](const Food& tinted) {
    // The first four coefficients belong to red. `std::get` throws if the food has no colour
    // polynomial yet, so cooking has to start first.
    const auto& all = std::get<ColorPolynomial>(tinted.node().effect).coefficients;
    return std::vector(all.begin(), all.begin() + 4);
  };

  onStartCook(food);
  step(30);
  onStopCook(food);
  // These ten frames come after the heat and must not count. At 30 of 60 frames the tint is
  // halfway: 0.5 on its way to 0, and 0.2 on its way to 0.4.
  step(10);
  EXPECT_THAT(redOf(food), ElementsAre(0, 0.5, 0.2, 0.2));

  onStartCook(food);
  step(100);
  // Cooking resumes at 30, and the 100 further frames stop counting at 60.
  EXPECT_EQ(food.cookFrames, 60);
  EXPECT_DOUBLE_EQ(food.cookedColor().r, 0.75 * food.kind->color.r);
  EXPECT_THAT(redOf(food.cloneParams(root.add<Circle>(Point{}, 10))), ElementsAre(0, 0, 0.4, 0.4));
}

TEST_F(FoodHandlingTest, TheLongerItCookedTheLongerItSteams) {
  // Steam lasts twice the cooking time, kept between 3 and 6 seconds: 1000 ms would give 2000 and
  // is raised to 3000, 2200 gives 4400, and 10 seconds is cut to 6000.
  for (const auto& [cooked, steams] :
       {std::pair(1000ms, 3000ms), {2200ms, 4400ms}, {10'000ms, 6000ms}}) {
    Food& food = addFood();
    onStartCook(food, OwnSteam::hidden);
    wait(cooked);
    const Handle<Emitter> steam = food.cooking.steam;
    EXPECT_EQ(steam->alpha, 0);

    onStopCook(food);
    wait(steams - 100ms);
    EXPECT_TRUE(steam->isPlaying());
    EXPECT_EQ(steam->alpha, 1);
    wait(200ms);
    EXPECT_FALSE(steam->isPlaying());
    // The emitter stays for four seconds after it stops playing. This wait ends 3900 ms after the
    // stop, the next one 4100 ms after it.
    wait(3800ms);
    EXPECT_TRUE(steam);
    wait(200ms);
    EXPECT_FALSE(steam);
  }
}

TEST_F(FoodHandlingTest, CookingAgainRevivesTheSameSteam) {
  Food& food = addFood();
  onStartCook(food);
  onStopCook(food);
  // By now the steam has stopped but its emitter still exists. Starting again must also call off
  // the pending removal, or the handle would be empty after the next wait.
  wait(5s);
  const Handle<Emitter> steam = food.cooking.steam;

  onStartCook(food);
  wait(10s);
  ASSERT_TRUE(steam);
  EXPECT_TRUE(steam->isPlaying());
}

TEST_F(FoodHandlingTest, TheSteamOfARemovedFoodFadesOrPassesToItsReplacement) {
  // The pointer keeps the food alive after its removal, because it is removed a second time below
  // and that must do no harm.
  const FoodPtr eaten = addFood().ptr();
  Food& cut = addFood();
  Food& piece = addFood();
  onStartCook(*eaten);
  onStartCook(cut);
  const Handle<Emitter> fading = eaten->cooking.steam;
  const Handle<Emitter> passed = cut.cooking.steam;

  handling.removeFood(*eaten);
  handling.removeFood(cut, &piece);
  // The steam was handed to `piece`, so it has to follow this move.
  piece.node().x = 300;
  wait(1400ms);
  handling.removeFood(*eaten);
  EXPECT_FALSE(fading);
  EXPECT_EQ(passed->x, 300);
  EXPECT_TRUE(passed->isPlaying());

  handling.removeFood(piece);
  wait(4000ms);
  EXPECT_FALSE(passed->isPlaying());
  wait(200ms);
  EXPECT_FALSE(passed);
}

TEST_F(FoodHandlingTest, AFoodGlidesIntoAnAreaOnlyWhenItSticksOut) {
  Food& food = addFood();
  int placed = 0;
  const Callback<> count{food.node(), [&placed] { ++placed; }};

  // The food's position is its centre, so its lower edge is at 50 and just fits; the callback then
  // runs at once.
  forceFoodInArea(food, {.bottom = 50}, false, count);
  EXPECT_EQ(placed, 1);

  forceFoodInArea(food, {.left = 0, .bottom = 0}, false, count);
  EXPECT_EQ(placed, 1);
  wait(150ms);
  EXPECT_EQ(placed, 2);
  // With the left edge at 0 and the lower edge at 0, the centre of a 200 by 100 food is at (100,
  // -50).
  EXPECT_EQ(food.node().position(), (Point{100, -50}));

  forceFoodInArea(food, {.top = 0, .right = 0}, true, count);
  EXPECT_EQ(placed, 3);
  EXPECT_EQ(food.node().position(), (Point{-100, 50}));
}

TEST_F(FoodHandlingTest, ShapesAreScaledThenShiftedAndAnUnknownOneIsASquare) {
  const auto apple = art.foodShapes.get("apple", {.sc = 0.5, .offY = 10});
  ASSERT_EQ(apple.size(), 3U);
  // The corner is (11, -72) before scaling: half of it is (5.5, -36), and the shift by 10 then
  // gives -26.
  EXPECT_EQ(std::get<PolygonShape>(apple[0].shape).points[0], (Point{5.5, -26}));

  const auto plate = art.foodShapes.get("plate", {.sc = 3});
  ASSERT_EQ(plate.size(), 1U);
  // The substitute keeps its size of 100 by 100 in spite of the scale of 3.
  EXPECT_EQ(std::get<BoxShape>(plate[0].shape).size, (Size{100, 100}));
  EXPECT_THAT(journaled(Journal::Type::log), Contains(HasSubstr("id plate was not found")));
}

TEST_F(FoodHandlingTest, AFoodPressedAgainstAWallKnocksOnceUntilItHasMovedAway) {
  platform.physics.start();
  auto& floor = root.add<Rectangle>(Point{0, 1000}, Size{2000, 100});
  platform.physics.addBody(floor, BodyType::fixed, {{.filter = {8, 1}}});
  int knocks = 0;
  addKnockSound(floor, {.play = {floor, [&knocks](double) { ++knocks; }}});

  Food& food = addFood();
  handling.addFoodToPhysicsEngine(food);
  food.followTouch({.phase = TouchPhase::began});
  const auto holdAt = [&](double y) {
    for (int frame = 0; frame < 60; ++frame) {
      food.followTouch({.phase = TouchPhase::moved, .position = {0, y}});
      step();
    }
  };
  holdAt(500);
  // The finger is beyond the floor at 1000, so the food is pressed against it for all 60 frames,
  // which must count as one knock.
  holdAt(1200);
  EXPECT_EQ(knocks, 1);
  holdAt(500);
  holdAt(1200);
  EXPECT_EQ(knocks, 2);
}

}  // namespace
}  // namespace jumblix::kitchen

/*
 * Plays the kitchen's fridge by simulated touches and checks what it stocks, how it slides and
 * scrolls, and how foods leave it and come back. A scenario sets its screen in the options first,
 * since a launch builds the game from them, and then enters the kitchen, usually waiting until the
 * door is open. From there it posts touches, lets game time pass so that slides, falls and refills
 * can finish, and compares positions and counts. Foods on the shelves are told from those in the
 * room by whether their node lies under the fridge's.
 */
#include <gmock/gmock.h>

#include "foundation/maths/angles.hpp"
#include "foundation/screen_dims.hpp"
#include "platform/input/touch_router.hpp"
#include "play/kitchen_test.hpp"

namespace jumblix {
namespace {

using kitchen::FoodPtr;
using testing::ElementsAre;
using testing::IsEmpty;

class Fridge : public KitchenTest {
protected:
  // The fridge's x at rest on a narrow screen, in view and put away. The two are 543 apart.
  static constexpr double openX = 2048 + 45;
  static constexpr double closedX = 2048 + 588;

  // Measured anew on each call, so it follows the fridge as that slides. A touch this close to the
  // left side meets no food.
  Point edge(double y = halfH) const { return {fridge().contentBounds().left + 20, y}; }
  bool doorIsOpen() const { return game->find("fridgeDoor")->asGroup()->numChildren() == 0; }

  // Takes the foods in the room off everything found under the id. With one orange on the counter
  // and one on its shelf, 2 - 1 gives 1.
  int onShelves(std::string_view id) const {
    const auto isIt = [id](const FoodPtr& food) { return food->id() == id; };
    return static_cast<int>(game->findAll(id).size() - std::ranges::count_if(foodsInRoom(), isIt));
  }
};

TEST_F(Fridge, ShowsOpenFoodsAndBagsOrOnlyVegetarianOnes) {
  enterKitchen();
  EXPECT_EQ(onShelves("chicken"), 1);
  EXPECT_EQ(onShelves("cheese"), 0);
  EXPECT_EQ(game->findAll("paper_bag").size(), 46U - 11);
  // The height is a multiple of 260, which is also what one notch of the wheel scrolls.
  EXPECT_DOUBLE_EQ(fridge().height(), 22 * 260);

  enterKitchen({.allFoods = true, .vegetarian = true});
  for (const FoodKind& kind : foodCatalogue()) {
    EXPECT_EQ(onShelves(kind.id), kind.isVeg() ? 1 : 0) << kind.id;
  }
  EXPECT_DOUBLE_EQ(fridge().height(), 18 * 260);
}

TEST_F(Fridge, EveryFoodCanBeTakenAndComesToRestInBothArtSets) {
  for (const PixelSize size : {PixelSize{2048, 1536}, smallScreen}) {
    // Must come before enterKitchen, as a game that is already running would not see the new size.
    options.profile.pixels = size;
    enterKitchen({.allFoods = true});
    for (const FoodKind& kind : foodCatalogue()) {
      const FoodPtr food = put(kind.id, abovePlate);
      game->wait(1s);
      ASSERT_TRUE(food->exists()) << kind.id;
      EXPECT_NEAR(food->node().y, 1280, 100) << kind.id;
      EXPECT_NEAR(food->body()->mass(), 0.55, 0.4) << kind.id;
      // The taken food lies in the room and is not counted, so the 1 is a new piece that has
      // filled the shelf again.
      EXPECT_EQ(onShelves(kind.id), 1) << kind.id;
    }
  }
}

TEST_F(Fridge, HidesOnANarrowScreen) {
  enterKitchen();
  EXPECT_EQ(fridge().x, openX);

  game->tap(edge());
  game->wait(1s);
  EXPECT_EQ(fridge().x, closedX);
  EXPECT_FALSE(doorIsOpen());

  // Pulled far enough, it comes in without waiting for the finger to lift.
  const Point handle = edge();
  // The handle was fixed before the pull, because edge() would move along with the fridge.
  game->down(handle);
  // At 60 units the fridge only follows the finger, to 2636 - 60 = 2576. At 110 it slides on by
  // itself to 2093, so the limit lies between the two.
  game->move(handle - Point{60, 0});
  EXPECT_EQ(fridge().x, closedX - 60);
  game->move(handle - Point{110, 0});
  game->wait(1s);
  EXPECT_EQ(fridge().x, openX);
  EXPECT_TRUE(doorIsOpen());
  game->up(handle - Point{110, 0});

  // It makes way for a food that lingers over the microwave, and returns for one pushed against it.
  carry("apple", {1300, 350});
  game->wait(1s);
  EXPECT_EQ(fridge().x, closedX);
  // Twelve moves, from x 1400 to 1950, push the apple that finger 1 still holds.
  for (double x = 1400; x < 2000; x += 50) game->move({x, 550});
  game->wait(1s);
  EXPECT_EQ(fridge().x, openX);
}

TEST_F(Fridge, StaysOnAWideScreenAndOpensDespiteATouchDuringItsSlide) {
  options.profile.pixels = wideScreen;
  // Not enterKitchen, which would wait for the open door: the tap has to land while the fridge is
  // still closed.
  launchInto(RoomID::kitchen);
  ASSERT_FALSE(doorIsOpen());
  game->tap(edge());
  waitForOpenFridge();
  // Half the width that a 16:9 screen shows at full height, added to the middle of the content.
  const double rightEdge = halfW + halfH * 16 / 9;
  EXPECT_NEAR(fridge().x, rightEdge, 1e-6);

  // On a narrow screen a tap here puts the fridge away, and so does a food held near the
  // microwave. On a wide one it has to stay.
  game->tap(edge());
  game->drag(edge(), edge() + Point{400, 0});
  carry("apple", {1350, 350});
  game->wait(1s);
  EXPECT_NEAR(fridge().x, rightEdge, 1e-6);
  EXPECT_TRUE(doorIsOpen());

  // A held food passes the fridge's side, and a thrown one bounces off it.
  const FoodPtr orange = carry("orange", abovePlate, 2);
  // Finger 1 still holds the apple, so finger 2 moves the orange. It lifts right after the last
  // move, while the orange has speed.
  for (double x = 1000; x <= 1400; x += 100) game->move({x, abovePlate.y}, 2);
  game->up({1400, abovePlate.y}, 2);
  game->wait(2s);
  EXPECT_LT(orange->node().x, fridge().contentBounds().left);
}

TEST_F(Fridge, NoFoodThatIsLetGoHalfInsideItStaysStuckThere) {
  options.profile.pixels = wideScreen;
  enterKitchen({.allFoods = true});
  for (const FoodKind& kind : foodCatalogue()) {
    // The wide screen keeps the fridge in place, so the food really is let go across its side, 15
    // units in.
    const FoodPtr food = put(kind.id, {fridge().contentBounds().left + 15, 130});
    game->wait(2s);
    // y grows downwards: from 130 the food must have fallen past 1000, which one caught in the
    // side would not.
    EXPECT_GT(food->node().y, 1000) << kind.id;
  }
}

TEST_F(Fridge, ASidewaysDragLiftsAFoodAndASteepOneScrolls) {
  struct Case {
    double angle;  // From straight up.
    double length;
    bool lifts;
    bool scrolls;
  };
  enterKitchen();
  // A drag counts only beyond 20 units. Upwards the change from scrolling to lifting lies between
  // 14 and 16 degrees. Downwards it lies between 24 and 26, since -156 is 24 degrees off straight
  // down and -154 is 26.
  for (const auto [angle, length, lifts, scrolls] :
       {Case{0, 20, false, false}, Case{0, 21, false, true}, Case{14, 40, false, true},
        Case{16, 40, true, false}, Case{-154, 40, true, false}, Case{-156, 40, false, true}}) {
    SCOPED_TRACE(angle);
    // Looked up for each case, because a case that scrolled has moved the shelves.
    const Point start = findInFridge("orange");
    const Point end = pointInCircle(start, length, angle);
    game->down(start);
    game->move(end);
    EXPECT_EQ(foodsInRoom().size(), lifts ? 1U : 0U);
    EXPECT_EQ(fridge().hasFocus(), scrolls);
    game->up(end);
    // Gives a lifted orange time to go back, or the next case would count it in the room.
    game->wait(1s);
  }
}

TEST_F(Fridge, AFoodSweptOutInOneLongMoveStaysUnderTheFinger) {
  enterKitchen();
  const Point start = findInFridge("apple");
  game->down(start);
  // One jump without steps between, unlike carry, which goes in four.
  game->move(start + Point{-350, 250});
  const FoodPtr apple = foodsInRoom().at(0);
  game->move(abovePlate);
  game->wait(500ms);
  EXPECT_NEAR(apple->node().x, abovePlate.x, 10);
  EXPECT_NEAR(apple->node().y, abovePlate.y, 10);
}

TEST_F(Fridge, OnlyAMovingFingerFlings) {
  enterKitchen();
  const auto swipe = [&](TouchPhase end, Millis rest) {
    // The fridge's y falls as the finger moves up, so the result is positive for an upward swipe.
    const double before = fridge().y;
    game->down(edge(1200));
    game->move(edge(1150));  // Here the scroll takes over.
    game->step(23);
    // Posted directly, so that the rest alone sets how long the finger stands still before it
    // ends.
    game->platform.touches.post(TouchPhase::moved, 1, edge(750));
    game->wait(rest);
    game->platform.touches.post(end, 1, edge(750));
    game->wait(1s);
    return before - fridge().y;
  };
  // The scroll counts from 1150, where it took over: 1150 - 750 = 400. The fling adds 87.5, but
  // only if the finger lifts without a rest and is not cancelled.
  EXPECT_NEAR(swipe(TouchPhase::ended, 0ms), 400 + 87.5, 1e-6);
  EXPECT_NEAR(swipe(TouchPhase::ended, 100ms), 400, 1e-6);
  EXPECT_NEAR(swipe(TouchPhase::cancelled, 0ms), 400, 1e-6);

  // Eight drags of 1300 ask for 10400, more than the fridge's whole height of 22 * 260 = 5720, so
  // it must stop with its bottom at the screen's.
  for (int i = 0; i < 8; ++i) game->drag(edge(1400), edge(100));
  game->wait(1s);
  EXPECT_DOUBLE_EQ(fridge().contentBounds().bottom, fullH);
}

TEST_F(Fridge, TheWheelScrollsItByShelves) {
  enterKitchen();
  const double top = fridge().y;
  // A touch here could lift a food. The wheel has to scroll here as well as over the bare edge.
  const Point amongFoods{fridge().contentBounds().centre().x, 900};
  game->wheel(amongFoods, -1);
  game->wheel(amongFoods, -1);
  game->wait(2s);
  EXPECT_DOUBLE_EQ(top - fridge().y, 2 * 260);
  game->wheel(edge(), -20);
  game->wait(2s);
  EXPECT_DOUBLE_EQ(fridge().contentBounds().bottom, fullH);
  game->wheel(edge(), 20);
  game->wait(2s);
  EXPECT_EQ(fridge().y, top);
}

TEST_F(Fridge, TakesBackAFoodOnlyWhenItsPlaceIsFree) {
  enterKitchen();
  const Point place = findInFridge("apple");
  const FoodPtr apple = put("apple", {1700, 1000});
  game->wait(400ms);
  EXPECT_THAT(foodsInRoom(), IsEmpty());
  EXPECT_EQ(apple->node().localToContent(), place);
  EXPECT_EQ(apple->node().xScale, 0.65);

  // Getting the same object again shows that the apple itself went back and was not replaced by a
  // new one.
  ASSERT_EQ(put("apple", abovePlate), apple);
  game->wait(1s);
  // By now another apple has filled the place, so this one has nowhere to go and vanishes. The
  // shelf still has exactly one.
  put(*apple, {1700, 500});
  game->wait(3s);
  EXPECT_FALSE(apple->exists());
  EXPECT_EQ(onShelves("apple"), 1);
}

TEST_F(Fridge, ReplacesAFoodThatWasDraggedFarOutOfTheWindow) {
  enterKitchen();
  game->tap({484, 250});  // Zoomed in on the blender, no counter is in the way.
  game->wait(1100ms);
  const FoodPtr apple = carry("apple", {200, 3500});
  game->wait(1s);
  game->up({200, 3500});
  game->wait(1s);
  EXPECT_FALSE(apple->exists());
  EXPECT_EQ(onShelves("apple"), 1);
}

TEST_F(Fridge, ASecondFingerTakesAFoodOver) {
  enterKitchen();
  const FoodPtr apple = carry("apple", abovePlate, 1);
  carry(*apple, {1200, 1000}, 2);
  // The first finger has lost the apple, so neither its move nor its lift may pull the food away
  // or drop it.
  game->move({800, 1100}, 1);
  game->up({800, 1100}, 1);
  game->wait(1s);
  EXPECT_NEAR(apple->node().x, 1200, 5);
  EXPECT_NEAR(apple->node().y, 1000, 15);

  // A cancelled touch also lets go, and the apple falls from about 1000 to below 1200.
  game->cancel({1200, 1000}, 2);
  game->wait(2s);
  EXPECT_GT(apple->node().y, 1200);
  EXPECT_THAT(foodsInRoom(), ElementsAre(apple));
}

TEST_F(Fridge, TheOldestLooseFoodsGoBeyondThirty) {
  enterKitchen();
  kitchen::FoodList dropped;
  for (int i = 0; i < 32; ++i) dropped.push_back(put("orange", abovePlate));
  game->wait(200ms);
  EXPECT_EQ(foodsInRoom().size(), 32U);

  // Thirty-two may stay, but the thirty-third has the number cut to thirty: 33 - 3, so indices 0,
  // 1 and 2 are gone.
  dropped.push_back(put("orange", abovePlate));
  game->wait(200ms);
  for (std::size_t i = 0; i < dropped.size(); ++i) EXPECT_EQ(dropped[i]->exists(), i >= 3) << i;
}

}  // namespace
}  // namespace jumblix

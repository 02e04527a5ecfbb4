#include <gmock/gmock.h>

#include "platform/liquid/liquid.hpp"
#include "play/appliance_test.hpp"

namespace jumblix {
namespace {

using kitchen::FoodPtr;

class Cooking : public ApplianceTest {
protected:
  bool shows(std::string_view frame) const { return game->find(frame) != nullptr; }
  void swipe(Point from, Point way) { game->drag(from, from + way, 4); }
};

TEST_F(Cooking, TheMicrowaveRunsFiveSecondsBehindItsShutDoor) {
  enterKitchen();
  const FoodPtr fish = zoomIn(ID::microwave, "fish");
  EXPECT_TRUE(shows("microwave-light-on"));
  game->wait(4500ms);
  EXPECT_TRUE(fish->cooking.isCooking);
  game->wait(700ms);
  EXPECT_FALSE(fish->cooking.isCooking);
  EXPECT_EQ(timesPlayed("microwave/off_bell.mp3"), 1);

  tap("microwave-switch");
  EXPECT_TRUE(fish->cooking.isCooking);
  swipe(mouthOf(ID::microwave), {-150, 0});
  EXPECT_FALSE(fish->cooking.isCooking);
  game->wait(600ms);
  EXPECT_TRUE(shows("microwave-door0015"));

  tap("microwave-switch");
  EXPECT_FALSE(fish->cooking.isCooking);
  game->wait(600ms);
  EXPECT_TRUE(fish->cooking.isCooking);

  carry("apple", abovePlate);
  EXPECT_FALSE(fish->cooking.isCooking) << "the door opens for the next food";
}

TEST_F(Cooking, TheMicrowaveTakesNoFoodWhileItHandsBack) {
  enterKitchen();
  const FoodPtr fish = zoomIn(ID::microwave, "fish");
  const FoodPtr apple = carry("apple", mouthOf(ID::microwave));
  game->wait(200ms);
  game->down(centreOf("microwave-switch"), 2);
  game->up(centreOf("microwave-switch"), 2);
  game->wait(600ms);
  pressBackKey();
  game->up(mouthOf(ID::microwave));
  EXPECT_FALSE(apple->inActivity);

  game->wait(4s);
  EXPECT_TRUE(zoomedOut());
  EXPECT_TRUE(fish->exists());
}

TEST_F(Cooking, TheOvenCooksOnAfterItsBellUntilItsDoorOpens) {
  enterKitchen();
  const FoodPtr bread = zoomIn(ID::oven, "bread");
  EXPECT_TRUE(shows("oven-glass-lit"));
  game->wait(5s);
  EXPECT_EQ(timesPlayed("oven/off_bell.mp3"), 1);
  EXPECT_FALSE(shows("oven-light-on"));
  EXPECT_TRUE(bread->cooking.isCooking);

  swipe(mouthOf(ID::oven), {0, 150});
  EXPECT_FALSE(bread->cooking.isCooking);
  game->wait(400ms);
  swipe(groupOf(ID::oven).localToContent({747, -100}), {0, -150});
  game->wait(400ms);
  EXPECT_TRUE(bread->cooking.isCooking);

  game->tap(mouthOf(ID::oven));
  game->wait(6s);
  EXPECT_EQ(timesPlayed("oven/off_bell.mp3"), 1) << "a run that is cut short has no bell";
}

TEST_F(Cooking, TheOvenHandsBackAlsoWhenItsDoorIsMoving) {
  enterKitchen();
  for (int frames = 0; frames < 16; ++frames) {
    SCOPED_TRACE(frames);
    const FoodPtr bread = zoomIn(ID::oven, "bread");
    game->tap(mouthOf(ID::oven));
    if (frames >= 8) {
      game->wait(400ms);
      game->tap(groupOf(ID::oven).localToContent({747, -100}));
    }
    game->step(frames % 8);
    zoomOut();
    ASSERT_FALSE(bread->inActivity);
    ASSERT_TRUE(shows("oven-door0001"));
    bread->node().remove();
  }
}

TEST_F(Cooking, AFoodLiftedOutStopsCookingAndOnlyThePanKeepsIt) {
  enterKitchen();
  for (const ID id : {ID::pan, ID::pot}) {
    const FoodPtr fish = zoomIn(id, "fish");
    game->wait(1s);
    const Point beside = groupOf(id).localToContent({700, -650});
    carry(*fish, groupOf(id).localToContent({0, -650}));
    game->move(beside);
    game->wait(500ms);
    EXPECT_FALSE(fish->cooking.isCooking);
    game->move(mouthOf(id));
    game->wait(500ms);
    EXPECT_TRUE(fish->cooking.isCooking);
    game->move(beside);
    game->wait(500ms);

    zoomOut();
    game->up(beside);
    EXPECT_EQ(fish->exists(), id == ID::pan);
  }
}

TEST_F(Cooking, ThePotsWaterSplashesStaysInAndSettlesAtItsLine) {
  options.profile.pixels = {2520, 1080};  // The room's walls stand further out on a wide screen.
  enterKitchen();
  zoomIn(ID::pot);
  const auto nodes = game->nodes();
  const auto& water = dynamic_cast<const Liquid&>(**std::ranges::find_if(
      nodes, [](const Node* node) { return node->describe().kind == "liquid"; }));
  const std::size_t drops = water.drops().size();

  double highest = 0;
  for (int i = 1; i <= 5; ++i) {
    put("watermelon", groupOf(ID::pot).localToContent({0, -600}));
    for (int frame = 0; frame < 40; ++frame) {
      game->step();
      highest = std::min(highest, water.localBounds()->top);
    }
  }
  EXPECT_EQ(timesPlayed("pot/drop_food.mp3"), 5);
  EXPECT_LT(highest, -80);

  game->wait(3s);
  EXPECT_EQ(water.drops().size(), drops);
  const auto aboveLine = [&](double y) {
    return std::ranges::count_if(water.drops(), [y](const Drop& d) { return d.position.y < y; });
  };
  EXPECT_LT(aboveLine(10), 15);
  EXPECT_GT(aboveLine(55), 25);
}

TEST_F(Cooking, FoodsJumpInThePotUntilTheyAreTouched) {
  enterKitchen();
  const FoodPtr orange = zoomIn(ID::pot, "orange");
  const auto jumpsWithin = [&](Millis time) {
    return game->stepUntil([&] { return orange->velocity().y < -80; }, time);
  };
  game->wait(2s);
  EXPECT_TRUE(jumpsWithin(2s));
  game->tap(orange->node().localToContent());
  game->wait(3s);
  EXPECT_FALSE(jumpsWithin(2s));
}

}  // namespace
}  // namespace jumblix

/*
 * Chops food on the cutting board by simulated swipes and checks what becomes of it: the weight
 * its pieces carry, the line drawn under the finger and the hand that demonstrates a swipe. The
 * fixture's helper zooms in with a food and lets half a second pass before a test touches it.
 * Zooming out comes before pieces are fed or brought back for another cut.
 */
#include <gmock/gmock.h>

#include "play/appliance_test.hpp"

namespace jumblix {
namespace {

using kitchen::FoodPtr;
using testing::SizeIs;

class Cutting : public ApplianceTest {
protected:
  void putOnBoard(std::string_view id) {
    zoomIn(ID::cuttingBoard, id);
    game->wait(500ms);
  }
};

TEST_F(Cutting, ThePiecesOfAnAppleWeighAsMuchAsTheApple) {
  for (const PixelSize screen : {wideScreen, smallScreen}) {
    options.profile.pixels = screen;
    enterKitchen({.weight = 20});
    putOnBoard("apple");
    chop(*foodsInRoom().at(0));
    ASSERT_THAT(foodsInRoom(), SizeIs(2));
    zoomOut();

    // One half goes back to be cut again.
    zoomIn(ID::cuttingBoard, *foodsInRoom().back());
    game->wait(500ms);
    // Both halves are listed, and inActivity picks out the one on the board. The count of three
    // below needs the other half to stay uncut.
    for (const FoodPtr& food : foodsInRoom()) {
      if (food->inActivity) chop(*food);
    }
    zoomOut();
    ASSERT_THAT(foodsInRoom(), SizeIs(3));

    double gained = 0;
    for (int piece = 0; piece < 3; ++piece) gained += feed(*foodsInRoom().back());
    // Comparing the sum means that the cuts need not be even.
    EXPECT_NEAR(gained, findFood("apple")->addsWeight(), 1e-6);
  }
}

TEST_F(Cutting, CrumbsFadeAndUnfinishedSwipesCutNothing) {
  enterKitchen();
  putOnBoard("orange");
  const FoodPtr orange = foodsInRoom().at(0);
  const Point centre = orange->node().localToContent();

  // One drag stops at the centre, the other passes it but is cancelled before the finger lifts.
  // Neither may cut.
  game->drag(centre - Point{0, 400}, centre);
  game->down(centre - Point{0, 400});
  game->move(centre + Point{0, 300});
  EXPECT_NE(game->find("swipeLine"), nullptr);
  game->cancel(centre + Point{0, 300});
  EXPECT_EQ(game->find("swipeLine"), nullptr);
  ASSERT_TRUE(orange->exists());

  chop(*orange, -95);
  ASSERT_THAT(foodsInRoom(), SizeIs(1));
  EXPECT_THAT(foodsInRoom()[0]->slicedSize, testing::AllOf(testing::Gt(0.9), testing::Lt(1)));
}

TEST_F(Cutting, TheHandShowsTheSwipeOnceInEachZoom) {
  enterKitchen();
  const auto handShowsWithin = [&](Millis time) {
    // The line alone also appears under a player's own swipe, so the hand is required in the same
    // step.
    return game->stepUntil([&] { return game->find("swipeHand") && game->find("swipeLine"); },
                           time);
  };
  zoomIn(ID::cuttingBoard);
  EXPECT_FALSE(handShowsWithin(3s));
  put("apple", mouthOf(ID::cuttingBoard));
  EXPECT_TRUE(handShowsWithin(3s));
  game->wait(1s);
  put("apple", mouthOf(ID::cuttingBoard));
  EXPECT_FALSE(handShowsWithin(3s));
  EXPECT_THAT(foodsInRoom(), SizeIs(2));

  zoomOut();
  zoomIn(ID::cuttingBoard, "apple");
  EXPECT_TRUE(handShowsWithin(3s));
  pressBackKey();
  EXPECT_EQ(game->find("swipeLine"), nullptr);
}

}  // namespace
}  // namespace jumblix

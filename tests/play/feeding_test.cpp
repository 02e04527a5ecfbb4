/*
 * Feeds the kitchen's character and checks its faces, its saved weight, the cooking hints, its
 * tricks and its songs. Food is put at the mouth, held there or thrown, and the game is stepped
 * until a face or a node shows the outcome. Waiting for rest between meals keeps one food's
 * reaction from being taken for the next one's. Reactions vary, so tests accept several faces or
 * repeat a feeding, up to a limit, until the wanted outcome turns up.
 */
#include <gmock/gmock.h>

#include "kitchen/layout.hpp"
#include "play/kitchen_test.hpp"

namespace jumblix {
namespace {

using kitchen::FoodPtr;
using testing::AnyOf;
using testing::Contains;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

class Feeding : public KitchenTest {
protected:
  /// The face that follows the chewing.
  std::string reactionTo(std::string_view id) {
    put(id, mouth());
    waitUntil([&] { return isChewing(); }, "chewing", 1s);
    waitUntil([&] { return !isChewing(); }, "a reaction");
    // Read before waitForRest, which lets the reaction pass.
    const std::string face = *game->state().face;
    waitForRest();
    return face;
  }

  /// Until the character refuses a piece, or takes one.
  FoodPtr offerChickenUntil(bool refused) {
    // The same food may be refused or taken, so pieces are offered until one meets the wanted
    // fate. The caller gets that piece to follow it further.
    for (int piece = 0; piece < 30; ++piece) {
      waitForRest();
      FoodPtr chicken = put("chicken", mouth());
      if ((game->state().face == "refuse") == refused) return chicken;
      game->wait(3s);
    }
    // GoogleTest's ASSERT macros need a function that returns void, so giving up is reported by an
    // exception.
    throw std::runtime_error("every piece of chicken was taken alike");
  }

  bool isChewing() const { return game->state().face->starts_with("chew"); }
};

TEST_F(Feeding, EachTasteHasItsFace) {
  enterKitchen({.allFoods = true});

  EXPECT_THAT(reactionTo("apple"), AnyOf(StartsWith("like"), "smile", "oh"));
  EXPECT_THAT(reactionTo("broccoli"), AnyOf(StartsWith("neutral"), "meh"));
  EXPECT_THAT(reactionTo("cabbage"), AnyOf(StartsWith("dislike"), "spit"));
  EXPECT_THAT(reactionTo("garlic"), StartsWith("burned"));
  EXPECT_THAT(foodsInRoom(), IsEmpty());
}

TEST_F(Feeding, RefusedFoodFallsOnTheCounterWithACookingHint) {
  enterKitchen();
  const FoodPtr chicken = offerChickenUntil(true);
  // Taken after the refusal, because pieces accepted before it may have added weight.
  const double weight = savedWeight();

  game->wait(1500ms);
  const Group& balloon = *game->find("talkBalloon")->asGroup();
  EXPECT_THAT(balloon.child(2).describe().frame, AnyOf("pan", "oven", "microwave"));

  game->wait(3s);
  EXPECT_FALSE(game->find("talkBalloon"));
  ASSERT_TRUE(chicken->exists());
  EXPECT_NEAR(chicken->node().y, 1290, 90);
  EXPECT_EQ(savedWeight(), weight);
}

TEST_F(Feeding, RawMeatThatIsTakenIsFollowedByTheHint) {
  enterKitchen();
  offerChickenUntil(false);

  waitUntil([&] { return game->state().face == "chewShort"; }, "a short chew", 1s);
  // The hint must hold back while the character chews, and then appear within three steps of the
  // last bite.
  EXPECT_FALSE(game->find("talkBalloon"));
  waitUntil([&] { return !isChewing(); }, "a reaction");
  game->step(3);
  EXPECT_TRUE(game->find("talkBalloon"));
}

TEST_F(Feeding, WeightIsSavedExactlyAndTheCharacterGrows) {
  enterKitchen({.weight = 30});
  const auto showsMediumSkin = [&] {
    return std::ranges::any_of(game->nodes(), [](const Node* node) {
      return node->describe().image.ends_with("skin_front_m.png");
    });
  };

  reactionTo("apple");
  // The apple adds 0.825 to 30. The chocolate adds 8.25 more, giving 39.075, and the medium skin
  // must appear between these two weights.
  EXPECT_DOUBLE_EQ(savedWeight(), 30.825);
  EXPECT_FALSE(showsMediumSkin());
  EXPECT_EQ(timesPlayed("wobble_2.mp3"), 0);

  const int whistles = timesPlayed("whistle_scale.mp3");
  reactionTo("chocolate");
  EXPECT_DOUBLE_EQ(savedWeight(), 39.075);
  EXPECT_TRUE(showsMediumSkin());
  EXPECT_EQ(timesPlayed("wobble_2.mp3"), 1);
  EXPECT_EQ(timesPlayed("whistle_scale.mp3"), whistles + 1);
  // For 39.075 the pointer stands at 58.6125 - 75 = -16.3875 degrees.
  EXPECT_NEAR(game->find("scale_pointer")->rotation, 1.5 * 39.075 - 75, 1e-9);
}

TEST_F(Feeding, TheMouthOpensForAFoodWithinItsSquare) {
  enterKitchen();
  waitForRest();

  // An offset of 270 both ways still opens the mouth, and 20 further down closes it.
  const Point corner = mouth() + Point{270, 270};
  const FoodPtr apple = carry("apple", corner);
  EXPECT_EQ(game->state().face, "openMouth");
  game->move(corner + Point{0, 20});
  EXPECT_THAT(facesDuring(500ms), Contains("closeMouth"));

  game->move(corner);
  game->wait(500ms);
  // A cancelled touch over the open mouth feeds the food just as lifting the finger would.
  game->cancel(corner);
  game->wait(200ms);
  EXPECT_FALSE(apple->exists());
  EXPECT_TRUE(isChewing());
}

TEST_F(Feeding, AThrownFoodIsCaught) {
  enterKitchen({.weight = 10});
  Point finger = mouth() + Point{0, 640};
  const FoodPtr apple = carry("apple", finger);
  // Four moves of 100 bring the finger from 640 to 240 below the mouth and give the apple its
  // speed. The body checked below shows that it is flying and was not fed straight from the hand.
  for (int frame = 0; frame < 4; ++frame) game->move(finger -= Point{0, 100});
  game->up(finger);
  ASSERT_TRUE(apple->body()) << "it was let go within reach";

  EXPECT_THAT(facesDuring(1s), Contains(StartsWith("chew")));
  EXPECT_FALSE(apple->exists());
  EXPECT_DOUBLE_EQ(savedWeight(), 10.825);
}

TEST_F(Feeding, EveryTrickEndsAtTheCounterAndNothingIsEatenMeanwhile) {
  enterKitchen();
  const Node& holder = *game->find("charHolder");
  // Noted while the character is at home, since the tricks move it away and the apple must lie
  // where the mouth was.
  const Point atMouth = mouth();

  std::set<std::string> seen;
  for (int clove = 0; clove < 80 && seen.size() < 4; ++clove) {
    put("garlic", atMouth);
    const auto isAway = [&] { return holder.rotation != 0; };
    // Garlic does not set off a trick each time. A round without one is skipped, and 80 cloves are
    // the limit for seeing all four kinds.
    if (!game->stepUntil(isAway, 3s)) continue;

    const double weight = savedWeight();
    const FoodPtr apple = put("apple", atMouth);
    // The condition also records: it runs at each step and notes the poses that tell the tricks
    // apart, some of which are matched exactly. It ends once the holder is upright and back home.
    game->stepUntil([&] {
      if (holder.rotation == 180) seen.insert("from the top");
      if (holder.x != kitchen::charHome.x) seen.insert("from the side");
      if (holder.y == kitchen::charHome.y + 1400) seen.insert("from below");
      if (game->find("drainer")) seen.insert("dishes");
      return !isAway() && holder.position() == kitchen::charHome;
    });
    waitForRest();
    EXPECT_TRUE(apple->exists());
    EXPECT_EQ(savedWeight(), weight);
  }
  EXPECT_EQ(seen.size(), 4U);
  EXPECT_THAT(reactionTo("orange"), Not(IsEmpty()));
}

TEST_F(Feeding, AfterPlentyTheCharacterAsksForItsBike) {
  enterKitchen();
  const auto asks = [&] { return game->find("bike") != nullptr; };

  for (int item = 0; item < 13; ++item) put("chocolate", mouth());
  // Thirteen bars are not enough, even with 45 seconds to eat them, and the fourteenth tips the
  // balance.
  EXPECT_FALSE(game->stepUntil(asks, 45s));

  put("chocolate", mouth());
  EXPECT_TRUE(game->stepUntil(asks, 30s));
  game->wait(3500ms);
  EXPECT_FALSE(asks());
  // The wish fades and then returns without any more food.
  EXPECT_TRUE(game->stepUntil(asks, 30s));
}

TEST_F(Feeding, LeftAloneTheCharacterSingsNowAndThen) {
  enterKitchen();
  game->wait(100s);
  const auto isSong = [](const std::string& path) { return path.find("/sing_") != path.npos; };
  // Between 6 and 10 songs may be heard in 100 seconds.
  EXPECT_NEAR(std::ranges::count_if(game->journaled(Journal::Type::sound), isSong), 8, 2);
}

TEST_F(Feeding, LeavingAtAnyMomentOfAMealLeavesNothingBehind) {
  enterKitchen();
  leaveRoom();
  game->wait(5s);
  // The baseline follows a complete visit, so anything the first entry loads for good is already
  // counted.
  const Counts before = game->counts();

  // The waits end the visit at different stages of the garlic meal, the first straight after it is
  // put at the mouth, with an orange still in the room.
  for (const Millis wait : {0ms, 400ms, 1500ms, 2500ms, 3500ms}) {
    enterRoom(RoomID::kitchen);
    waitForOpenFridge();
    put("orange", abovePlate);
    put("garlic", mouth());
    game->wait(wait);
    leaveRoom();
    game->wait(5s);
    EXPECT_EQ(game->counts(), before) << wait.count();
  }
}

}  // namespace
}  // namespace jumblix

// One child's whole career, from an empty documents folder and by touches alone.

#include <gmock/gmock.h>

#include "characters/ids.hpp"
#include "play/appliance_test.hpp"
#include "play/dressing_test.hpp"
#include "play/gym_test.hpp"
#include "play/winning_touches.hpp"

namespace jumblix {
namespace {

// Uses the helpers of all three fixtures on one game. This needs a common virtual base, or `game`
// would be ambiguous here.
class WholeGame : public GymTest, public ApplianceTest, public DressingTest {
protected:
  /// Sits through its demonstration first. Answers whether the character asked for food.
  bool win(const std::string& sport) {
    // The last sport's star has to be gone as well, or the loop below would take it for this
    // sport's and stop at once.
    waitUntil([&] { return game->state().sport == sport && !game->find("star_big"); }, sport);
    waitForGo();
    const bool hungry = game->stepUntil([this] { return game->find("food_icon"); }, 1s);
    if (isMovingSport(sport)) {
      // The limit turns a sport that cannot be won into a failure below instead of an endless
      // loop.
      for (int i = 0; i < 5000 && !game->find("star_big"); ++i) touchToWin(*game);
    } else {
      playReps(sport == "lateral_bends" ? 8 : 15);
    }
    game->wait(3s);
    EXPECT_GE(savedStars(sport), 1) << sport;
    return hungry;
  }

  void goTo(RoomID room) {
    leaveRoom();
    enterRoom(room);
    game->wait(1500ms);
  }

  /// Prepares an apple in that appliance, and has the character eat or drink it.
  void eatFrom(ID appliance) {
    SCOPED_TRACE(nameOf(appliance));
    goTo(RoomID::kitchen);
    const double before = savedWeight();
    const bool cooks = appliance != ID::blender && appliance != ID::cuttingBoard;
    // The blender and the cutting board get an apple, the four that cook a fish.
    const kitchen::FoodPtr food = zoomIn(appliance, cooks ? "fish" : "apple");
    game->wait(3s);
    if (appliance == ID::cuttingBoard) chop(*food);
    zoomOut();
    game->wait(8s);  // It cools.
    if (appliance == ID::blender) sip(60);
    // Asks for the foods only now, as chopping has put pieces in the place of the one food.
    for (const kitchen::FoodPtr& piece : foodsInRoom()) feed(*piece);
    EXPECT_GT(savedWeight(), before);
  }
};

TEST_F(WholeGame, AllSportsAreWonInOrderAndEverythingIsKept) {
  std::vector<ID> untried{ID::cuttingBoard, ID::blender, ID::microwave, ID::oven, ID::pan, ID::pot};
  launchInto(RoomID::sports);
  const std::size_t foodsAtFirst = savedFile("foodData.json").size();

  int meals = 0;
  for (const std::string& sport : getSportIDs()) {
    ASSERT_EQ(savedFile("sportsData.json").back(), sport);
    // win() stands first so that the sport is played even when no appliance is left to try.
    // Appliances are taken from the back, so the pot comes first.
    if (win(sport) && !untried.empty()) {
      eatFrom(untried.back());
      untried.pop_back();
      ++meals;
      goTo(RoomID::sports);
    } else {
      tap("next_icon");
    }
  }
  EXPECT_GE(meals, 3);
  // Those that no hunger led to are tried here, so all six get used in any case.
  for (const ID appliance : untried) eatFrom(appliance);

  // Of twenty prizes, four were the closed characters.
  EXPECT_EQ(savedFile("foodData.json").size(), foodsAtFirst + 16);
  for (const CharID id : allCharIDs) EXPECT_EQ(saved(charNum(id), "unlocked"), true);
  EXPECT_EQ(savedFile("gameData.json")["isGameCompleteOnce"], true);

  goTo(RoomID::dressing);
  putOn("tops 3");
  game->wait(3s);
  // The top was put on before the switch, so it must be saved for character 7, and the pants for
  // 2.
  switchTo(2);
  putOn("pants 2");

  quit();
  const auto kept = savedFiles();
  restart();
  EXPECT_EQ(savedFiles(), kept);
  EXPECT_EQ(game->state().character, 2);
  EXPECT_EQ(saved(7, "tops"), 3);
  EXPECT_FALSE(game->find("pants 2")) << "it is being worn";
  EXPECT_THAT(game->journaled(Journal::Type::save), testing::IsEmpty()) << "all files were valid";
}

}  // namespace
}  // namespace jumblix

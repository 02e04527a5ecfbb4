/*
 * Walks through the menus: settings, room selection, the parental gate, the hidden touch sequence
 * and the loading of damaged saves. Scenarios launch to the home screen, often several times, and
 * the documents folder carries over between launches unless new progress is prepared. Checks read
 * both what is shown and what the game has saved.
 */
#include <nlohmann/json.hpp>

#include "play/game_test.hpp"
#include "shell/menus/hidden_sequence.hpp"

namespace jumblix {
namespace {

class MenusTest : public GameTest {
protected:
  void openSettings() {
    tap("settings.png");
    waitFor(SceneID::settings);
  }
  void openGate() {
    tap("forParents");
    game->wait(200ms);
  }
  bool gateIsOpen() const { return game->find("parentLock") != nullptr; }

  void touchHidden(HiddenArea area) { game->tap(hiddenAreas.at(static_cast<int>(area)).centre); }
  void playSequence(Millis pause) {
    for (const HiddenArea area : unlockAllSequence) {
      touchHidden(area);
      // The wait is two frames short to leave room for the tap, so that touches follow each other
      // at the given pause.
      game->wait(pause - 2 * frameTime);
    }
  }
  // A missing or broken file counts as 0, as null has no elements.
  std::size_t numOpenSports() const { return savedFile("sportsData.json").size(); }
};

TEST_F(MenusTest, BothSwitchesSurviveARestart) {
  launchToHome();
  openSettings();
  ASSERT_EQ(game->findAll("tick").size(), 1);
  const Point demoTick = centreOf("tick");
  tap("help_hand");
  tap("Vegetarian food only");
  EXPECT_EQ(timesPlayed("tick.mp3"), 2);

  launchToHome();
  openSettings();
  ASSERT_EQ(game->findAll("tick").size(), 1);
  // One switch went off and the other on, so there is one tick before and after. Only its lower
  // place shows that it belongs to the other switch.
  EXPECT_GT(centreOf("tick").y, demoTick.y);
  EXPECT_EQ(savedFile("gameData.json")["skipDemo"], true);
  EXPECT_EQ(savedFile("gameData.json")["foodMode"], "veg");
}

TEST_F(MenusTest, RoomSelectionShowsTheCurrentCharacterInItsSkinColour) {
  for (const auto& [number, picture] : {std::pair{2, "char2_3.png"}, {5, "char5.png"}}) {
    // Also quits the game of the round before and writes its saves anew.
    prepare({.character = number});
    launchToHome();
    tap("play_button.png");
    waitFor(SceneID::sceneSelect);
    EXPECT_TRUE(game->find(picture)) << picture;
  }
}

TEST_F(MenusTest, TheGateOpensOnlyForAnUnbrokenHoldOfTheNamedNumber) {
  launchToHome();
  openGate();
  const Point named = gateCircle();
  game->down(named);
  // Just too short: the gate must stay closed to this hold and start the next from nothing.
  game->wait(2600ms);
  game->up(named);
  game->wait(1s);
  ASSERT_TRUE(gateIsOpen());

  // Neither sliding off nor a second finger on a wrong circle breaks the hold.
  game->down(named);
  game->move({10, 10});
  game->down(gateCircle(false), 2);
  game->up(gateCircle(false), 2);
  // Finger 1 is still down, away from the circle, so the gate passes during the hold and not on
  // the lift.
  waitFor(SceneID::parents);

  game->up({10, 10});
  tapBackIcon();
  waitFor(SceneID::home);
  EXPECT_FALSE(gateIsOpen());
}

TEST_F(MenusTest, EveryOtherWayOutOfTheGateStaysAtHome) {
  const std::vector<std::function<void()>> ways{
      [this] { game->down(gateCircle(false)); }, [this] { tap("parentLock_exit.png"); },
      [this] { tap("settings.png"); },  // Under the curtain.
      [this] { pressBackKey(); },
      [this] {
        game->down(gateCircle());
        game->wait(2733ms);  // It has begun to fade as passed.
        pressBackKey();
      }};

  for (const auto& leave : ways) {
    launchToHome();
    openGate();
    // A touch beside the board must not count as a way out, or the ways below would be tried on a
    // closed gate.
    game->tap({1024 + 690, 768});  // Just beside the board.
    game->wait(500ms);
    ASSERT_TRUE(gateIsOpen());

    leave();
    // Longer than a full hold, so a gate that passed after all would have left the home screen by
    // now.
    game->wait(4s);
    EXPECT_FALSE(gateIsOpen());
    EXPECT_TRUE(isIn(SceneID::home));
  }
}

TEST_F(MenusTest, AFingerThatWasDownAlreadyGetsPastNeitherTheGateNorASceneChange) {
  launchToHome();
  const Point playButton = centreOf("play_button.png");
  // Pressed before the gate is there and lifted under it: the play button must not take this as a
  // tap.
  game->down(playButton, 2);
  openGate();
  game->up(playButton, 2);
  game->wait(2s);
  ASSERT_TRUE(isIn(SceneID::home));
  EXPECT_TRUE(gateIsOpen());

  launchToHome();
  openSettings();
  const Point tick = centreOf("tick");
  game->down(tick, 2);
  // The same across a scene change. Had the tick taken the lift, skipDemo would be saved as true.
  tapBackIcon();
  game->up(tick, 2);
  EXPECT_EQ(savedFile("gameData.json")["skipDemo"], false);
}

TEST_F(MenusTest, TheParentsButtonIsHiddenWhereTheStoreForbidsIt) {
  struct Case {
    const char* store;
    const char* locale;
    bool shown;
  };
  // Store and locale decide together: de_DE hides the button for google but not for apple.
  for (const Case& c : {Case{"google", "en_GB", true},
                        {"google", "de_DE", false},
                        {"apple", "de_DE", true},
                        {"samsung", "en_US", false}}) {
    options.profile.store = c.store;
    options.profile.locale = Locale::fromName(c.locale);
    launchToHome();
    // Tapped by its place, because a lookup by name would throw where the button is hidden.
    game->tap({200, 90});
    game->wait(200ms);
    EXPECT_EQ(gateIsOpen(), c.shown) << c.store << ' ' << c.locale;
  }
}

TEST_F(MenusTest, TheHiddenSequenceOpensAllSportsOnlyWhenPlayedBrisklyFromItsStart) {
  launchToHome();
  // Three seconds between touches is too slow, while 2900 ms below is still quick enough.
  playSequence(3s);
  EXPECT_EQ(numOpenSports(), 1);

  launchToHome();
  // One extra touch in front puts the sequence out of step, although all the right touches follow.
  touchHidden(unlockAllSequence.front());
  playSequence(100ms);
  EXPECT_EQ(numOpenSports(), 1);

  // Played in the same launch, so a spoiled attempt must not block the next one.
  playSequence(2900ms);
  EXPECT_EQ(numOpenSports(), 20);
  EXPECT_EQ(savedFile("gameData.json")["isGameCompleteOnce"], true);
}

TEST_F(MenusTest, AnyBytesInTheSaveFilesGiveAFreshStart) {
  const std::array files{"gameData.json", "foodData.json", "sportsData.json", "charData_07.json",
                         "charData_08.json"};
  launch();
  std::map<std::string, Json> fresh;
  // The measure is what a first launch leaves in an empty folder.
  for (const char* file : files) fresh[file] = savedFile(file);

  // No bytes, bytes that are no text, JSON cut short, valid JSON of the wrong kind, numbers too
  // large for their type, and brackets 200000 deep, which could exhaust the stack of a recursive
  // parser. The length 4 is given because the string starts with a zero byte, where it would
  // otherwise end.
  const std::vector<std::string> damages{
      "",
      std::string("\0\xff\xfe{", 4),
      R"({"curCharID": 4, "spo)",
      "null",
      "1e999",
      R"([[], {}, null, 1, 2, 3, 4, 5, 6, 7, 8])",
      R"({"curCharID": 1e300, "id": -1e300, "tops": 18446744073709551615, "stars": [3]})",
      std::string(200'000, '[') + std::string(200'000, ']')};
  for (const std::string& bytes : damages) {
    for (const char* file : files) putFile(file, bytes);
    launchToHome();
    for (const char* file : files) {
      // Forty bytes are enough to tell the cases apart; the last one is 400000 long.
      EXPECT_EQ(savedFile(file), fresh[file]) << file << " after " << bytes.substr(0, 40);
    }
  }
}

}  // namespace
}  // namespace jumblix

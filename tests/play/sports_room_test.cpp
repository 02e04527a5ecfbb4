/*
 * Plays in the gym by touches and then compares what is on display, the game's state, the sounds
 * and the saved files. A test enters with a chosen progress, waits for the "GO", plays
 * repetitions, and lets the end pop-up settle before it uses its buttons, which do not work at
 * once. Icons and sports have separate names: choose() takes the icon's, such as shoulder_presses,
 * while the state and the files hold the sport's, shoulder_press.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "platform/display/group.hpp"
#include "play/gym_test.hpp"

namespace jumblix {
namespace {

class SportsRoomTest : public GymTest {
protected:
  // The bar slides in from the right, so a smaller x means that it is open.
  bool barIsOpen() const { return game->find("sportsBar")->x < 1800; }
  double alphaOf(std::string_view what) const { return game->find(what)->alpha; }
  // A file without the key counts as locked.
  bool isUnlocked(const std::string& file) const {
    return savedFile(file).value("unlocked", false);
  }
  void waitForSport(std::string_view id) {
    waitUntil([&] { return game->state().sport == id; }, id);
  }
};

TEST_F(SportsRoomTest, TheBarIntroducesItselfAndAnswersTapsAndSwipes) {
  enterGym({.sport = "squats", .skipDemo = true});
  game->wait(1s);
  EXPECT_TRUE(barIsOpen());
  EXPECT_FALSE(game->find("/15")) << "the counter makes way";
  EXPECT_LT(centreOf("sports_icons/squats").y, 350);
  game->wait(3s);
  EXPECT_FALSE(barIsOpen());
  EXPECT_TRUE(game->find("/15"));
  EXPECT_EQ(timesPlayed("menu_show_hide.mp3"), 1);

  // The tap is heard but changes nothing: the sport stays, and icon and gear stay faded at 0.25.
  choose("dips");  // Still closed.
  game->wait(1s);
  EXPECT_EQ(timesPlayed("item_select.mp3"), 1);
  EXPECT_EQ(game->state().sport, "squats");
  EXPECT_EQ(alphaOf("sports_icons/dips"), 0.25);
  EXPECT_EQ(alphaOf("sports_gear/dips"), 0.25);

  // Two ways to close it by hand: a swipe to the right, here by 120, and a tap on the field beside
  // it.
  game->drag({1880, 700}, {2000, 710}, 3);
  game->wait(1s);
  EXPECT_FALSE(barIsOpen());
  openBar();
  game->tap({500, 700});
  game->wait(1s);
  EXPECT_FALSE(barIsOpen());
}

TEST_F(SportsRoomTest, TouchingTheListKeepsTheBarFromClosingByItself) {
  enterGym({.sport = "squats"});
  game->wait(1500ms);
  game->drag({1920, 600}, {1920, 800});
  // In the test above, the untouched bar has closed after four seconds. Here 7.5 have gone by, so
  // the touch must have called the closing off.
  game->wait(6s);
  EXPECT_TRUE(barIsOpen());
}

TEST_F(SportsRoomTest, TheWheelScrollsTheBarBySportsAndKeepsItOpen) {
  enterGym({.sport = "squats"});
  game->wait(1500ms);
  const double top = centreOf("sports_icons/squats").y;
  game->wheel({1920, 700}, -2);
  game->wait(1500ms);
  // One step of the wheel is 1307 / 5 = 261.4. Two steps lift the icon by 522.8, and one step back
  // leaves it 261.4 above its start.
  EXPECT_NEAR(centreOf("sports_icons/squats").y, top - 2 * 1307.0 / 5, 0.01);
  game->wheel({1920, 700}, 1);
  game->wait(6s);
  EXPECT_NEAR(centreOf("sports_icons/squats").y, top - 1307.0 / 5, 0.01);
  EXPECT_TRUE(barIsOpen());
}

TEST_F(SportsRoomTest, TheNewestSportOpensTheNextAndWinsThePrizeThatIsDue) {
  enterGym({.sport = "lunges", .numSportsPlayed = 3, .skipDemo = true});
  // Counted beforehand, as the prize shows only as one more entry in this file.
  const std::size_t foods = savedFile("foodData.json").size();

  playSet();
  EXPECT_EQ(savedFile("sportsData.json").back(), "shoulder_press");
  EXPECT_EQ(savedFile("gameData.json")["sportToPlay"], "shoulder_press");
  // The count goes from 3 to 4 and the prize is a food. The replay leaves it at 4, and winning the
  // next sport then brings a character and starts the count again at 1.
  EXPECT_EQ(savedFile("gameData.json")["numSportsPlayed"], 4);
  EXPECT_EQ(savedFile("foodData.json").size(), foods + 1);
  EXPECT_EQ(alphaOf("sports_icons/shoulder_presses"), 1);
  EXPECT_EQ(alphaOf("sports_gear/shoulder_presses"), 1);
  EXPECT_EQ(timesPlayed("item_won.mp3"), 1);
  EXPECT_EQ(timesPlayed("song2_popup.mp3"), 1);

  tap("replay_icon");  // No longer the newest.
  playSet();
  EXPECT_EQ(timesPlayed("item_won.mp3"), 1);
  EXPECT_EQ(savedFile("gameData.json")["numSportsPlayed"], 4);
  EXPECT_EQ(savedFile("gameData.json")["sportToPlay"], "shoulder_press");

  EXPECT_FALSE(isUnlocked("charData_02.json"));
  tap("next_icon");
  waitForSport("shoulder_press");
  playSet();
  EXPECT_TRUE(isUnlocked("charData_02.json"));
  EXPECT_EQ(savedFile("foodData.json").size(), foods + 1);
  EXPECT_EQ(savedFile("gameData.json")["numSportsPlayed"], 1);
}

TEST_F(SportsRoomTest, WithoutAStarNothingOpensAndOnlyReplayWorks) {
  enterGym({.sport = "squats", .skipDemo = true});
  // These repetitions are too slow for a star, so the list of open sports does not grow.
  playSet(15);
  EXPECT_EQ(savedFile("sportsData.json").back(), "squats");
  EXPECT_EQ(alphaOf("next_icon"), 0.2);

  // Neither the faded icon nor the tap on the field does anything while the pop-up is up. During
  // play, that second tap would have closed the bar.
  tap("next_icon");
  game->tap({300, 700});
  game->wait(1s);
  EXPECT_TRUE(game->find("white_popup"));
  EXPECT_TRUE(barIsOpen());

  tap("replay_icon");
  playSet();
  EXPECT_EQ(starsOnPopUp(), 3) << "the slow repetitions are forgotten";
}

TEST_F(SportsRoomTest, ButtonsWaitAndTheLastSportLeadsToTheFirst) {
  options.profile.platform = "ios";
  options.profile.version = "15";
  // With all foods open, the prize can only be a character.
  enterGym({.allFoods = true, .sport = "situps", .skipDemo = true});
  waitForGo();
  playReps(15);
  // After 1.3 s the pop-up's buttons are still dead, so the tap makes no sound. Half a second
  // later, the same tap works and the review has been asked for.
  game->wait(1300ms);
  tap("next_icon");
  EXPECT_EQ(timesPlayed("pop_up_next.mp3"), 0);
  EXPECT_THAT(game->journaled(Journal::Type::review), testing::IsEmpty());

  game->wait(500ms);
  EXPECT_EQ(game->journaled(Journal::Type::review).size(), 1);
  EXPECT_EQ(savedFile("gameData.json")["isGameCompleteOnce"], true);
  EXPECT_TRUE(isUnlocked("charData_02.json")) << "no food is left to win";
  tap("next_icon");
  waitForSport("running");
}

TEST_F(SportsRoomTest, AReviewIsAskedForOnceTwelveSportsAreOpen) {
  options.profile.platform = "ios";
  options.profile.version = "15";
  enterGym({.sport = "squats", .skipDemo = true});
  // The set that opens the twelfth sport does not ask yet. The next one is left before the buttons
  // work and does not ask either. The third does, even without a star.
  playSet();  // Opens the twelfth.
  EXPECT_THAT(game->journaled(Journal::Type::review), testing::IsEmpty());

  tap("replay_icon");
  waitForGo();
  playReps(15);
  choose("squats");  // Before the pop-up's buttons work.
  game->wait(2s);
  EXPECT_THAT(game->journaled(Journal::Type::review), testing::IsEmpty());

  playSet(15);
  EXPECT_EQ(game->journaled(Journal::Type::review).size(), 1);
}

TEST_F(SportsRoomTest, FourSportsMakeASmallCharacterHungryAlsoOnTheNextVisit) {
  enterGym({.weight = 10, .sport = "jumping_jacks", .skipDemo = true});
  for (int set = 1; set <= 4; ++set) {
    waitForGo();
    // No balloon may show in the first second of sets one to four; it comes with the fifth.
    // Replays count towards hunger, though not towards prizes.
    EXPECT_FALSE(game->stepUntil([this] { return game->find("talk_balloon"); }, 1s)) << set;
    playReps(15);
    game->wait(1800ms);
    tap("replay_icon");
  }

  waitForGo();
  waitToSee("food_icon", 1s);
  // Catches the balloon while it is still small, so it has to grow rather than appear at full
  // size.
  EXPECT_LT(game->find("hungerBalloon")->xScale, 0.7) << "it grows, also the first time";
  EXPECT_EQ(game->state().face, "hungry");
  game->wait(3500ms);
  EXPECT_FALSE(game->find("food_icon"));

  leaveRoom();
  enterRoom(RoomID::sports);
  choose("jumping_jacks");
  waitToSee("food_icon", 6s);
}

TEST_F(SportsRoomTest, ATapEndsTheDemonstrationAndNothingOfItIsCounted) {
  enterGym({.weight = 60, .sport = "rings"});
  waitUntil([this] { return game->state().clipFrame > 10; }, "the demonstration");
  game->tap({500, 700});
  waitToSee("3", 1s);
  playSet();
  EXPECT_EQ(starsOnPopUp(), 3);
  // A repetition takes off 0.85, so fifteen make 12.75 and 60 becomes 47.25. Any repetition
  // counted from the demonstration would take off more.
  EXPECT_NEAR(savedWeight(), 47.25, 1e-9);
}

/// Around the turn of a repetition, the posture flips and the hand hands in its next swipe.
TEST_F(SportsRoomTest, NoHalfOrSwipeOfAnInterruptedDemonstrationReachesThePlay) {
  // Nine runs, each tapping one frame later than the last, cover every frame around the turn.
  for (int frames = 0; frames < 9; ++frames) {
    SCOPED_TRACE(frames);
    enterGym({.weight = 60, .sport = "squats"});
    waitUntil([this] { return game->state().clipFrame >= 8; }, "the demonstration");
    game->step(frames);
    game->tap({500, 700});
    waitForGo();

    // Half a repetition costs no weight. Were a half left over from the demonstration, this swipe
    // would complete it and the weight would fall too early. Only the way up makes it whole: 60 -
    // 0.85 = 59.15.
    swipe(RepPosition::down);
    game->wait(2s);
    EXPECT_EQ(savedWeight(), 60);
    playHalf(RepPosition::up);
    EXPECT_NEAR(savedWeight(), 59.15, 1e-9);
  }
}

TEST_F(SportsRoomTest, ACyclistWhoCoastsOverTheLineBehindTheFallingCurtainWinsNothing) {
  // The bike is the newest open sport, so winning it puts another at the end of the list.
  const auto hasWon = [this] { return savedFile("sportsData.json").back() != "bike"; };
  // Taps in a fixed rhythm until the race is won or the taps are used up, and answers how many it
  // took. The three runs below rely on equal touches giving equal races.
  const auto run = [&](int mostTaps) {
    enterGym({.sport = "bike", .skipDemo = true});
    waitForGo();
    int taps = 0;
    for (; taps < mostTaps && !hasWon(); ++taps) {
      game->tap({500, 700});
      game->step(3);
    }
    return taps;
  };
  // The first run finds out how many taps winning takes. Stopping five short of that leaves the
  // cyclist to coast over the line.
  const int tapsToLastStretch = run(1000) - 5;

  run(tapsToLastStretch);
  openBar();
  // The second run measures how many frames the coasting takes with the bar open. At least three
  // are needed, as the last run stops three short of it.
  int framesToLine = 0;
  for (; !hasWon() && framesToLine < 100; ++framesToLine) game->step();
  ASSERT_TRUE(hasWon());
  ASSERT_GE(framesToLine, 3);

  run(tapsToLastStretch);
  openBar();
  // Repeats the second run, but chooses the sport again three frames before the line: had it been
  // 40 frames, after 37. The line is then crossed while the change is already under way.
  game->step(framesToLine - 3);
  tap("sports_icons/cycling");
  waitForGo();
  EXPECT_FALSE(game->find("white_popup"));
  EXPECT_FALSE(hasWon());
}

TEST_F(SportsRoomTest, ASportCanBeRestartedOrLeftAtAnyMoment) {
  // Each function plays on until its moment is reached. The last one stops with half a repetition
  // done, which must not carry over.
  const std::pair<const char*, std::function<void()>> moments[]{
      {"demonstration", [this] { waitToSee("help_hand.png"); }},
      {"countdown", [this] { waitToSee("2", 30s); }},
      {"play", [this] {
         waitForGo();
         playReps(2);
         swipe(RepPosition::down);
       }}};

  for (const auto& [moment, reach] : moments) {
    // The first choice starts the same sport again, the second changes to another.
    for (const char* next : {"squats", "dips"}) {
      SCOPED_TRACE(testing::Message() << "to " << next << " in the " << moment);
      enterGym({.weight = 60, .sport = "squats", .allSports = true});
      game->drag({1920, 600}, {1920, 640});  // The bar stays.
      reach();
      choose(next);
      game->wait(600ms);
      // Read after the choice, since the two finished repetitions of "play" have already taken off
      // 1.7. The full set must then take exactly 12.75 more.
      const double weight = savedWeight();
      // Exactly one more "GO" may sound; a second one would come from the countdown that was
      // broken off.
      const int gos = timesPlayed("beep1_go.mp3");
      EXPECT_EQ(game->state().sport, next);
      EXPECT_EQ(savedFile("gameData.json")["sportToPlay"], next);
      EXPECT_EQ(game->find(next)->xScale, 0.5);

      playSet();
      EXPECT_EQ(timesPlayed("beep1_go.mp3"), gos + 1);
      EXPECT_EQ(starsOnPopUp(), 3);
      EXPECT_NEAR(savedWeight(), weight - 12.75, 1e-9);
    }
  }
}

TEST_F(SportsRoomTest, SportsAlsoChangeWhereThereIsNoLoadingVideo) {
  options.profile.store = "google";
  enterGym({.sport = "dips", .allSports = true, .skipDemo = true});
  choose("rings");
  waitForGo();
  EXPECT_EQ(game->state().sport, "rings");
  // Also holds for an empty journal: no video but the splash may have been played, and none has to
  // be.
  EXPECT_THAT(game->journaled(Journal::Type::video), testing::Each(testing::HasSubstr("splash")));
  EXPECT_FALSE(game->find("static.png"));
}

TEST_F(SportsRoomTest, NothingOfAnExerciseStaysInTheCharacterOrTheProps) {
  const auto pictureAfterChoosing = [this](const char* icon) {
    choose(icon);
    // Both pictures of an exercise are taken at the same point of the countdown, so that they can
    // be compared. Faces are left out.
    waitToSee("2");
    std::vector<std::string> shown;
    for (const Node* node : game->nodes()) {
      const NodeDescription what = node->describe();
      const bool isFace = what.image.find("expressions") != std::string::npos;
      if (!node->shown() || isFace || what.image.empty()) continue;
      const Affine to = node->toContent();
      // The determinant ignores place and rotation. A picture at half size gives 0.25, and -0.25
      // when mirrored.
      const double signedArea = to.a * to.d - to.b * to.c;  // Tells of mirroring and of scale.
      shown.push_back(fmt::format("{} {} {:.2f}", what.image, what.frame, signedArea));
    }
    // The number of nodes comes along because the list holds only what is shown; a hidden leftover
    // would be missed.
    return std::pair(shown, game->counts().nodes);
  };

  enterGym({.character = 8, .sport = "jumping_jacks", .allSports = true, .skipDemo = true});
  game->wait(4s);
  const auto side = pictureAfterChoosing("squats");
  const auto front = pictureAfterChoosing("jumping_jacks");
  for (const char* icon : {"pullups", "shoulder_presses", "ball_balance", "dips", "rings",
                           "latteral_bends", "ball_raises"}) {
    choose(icon);
    game->wait(1s);
  }
  // After a tour of seven other exercises, both pictures must be the same as before it.
  EXPECT_EQ(pictureAfterChoosing("squats"), side);
  EXPECT_EQ(pictureAfterChoosing("jumping_jacks"), front);
}

}  // namespace
}  // namespace jumblix

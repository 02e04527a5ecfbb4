/*
 * Plays the game from launch through its scenes with taps, the back key and waits, then checks the
 * scene it has reached, the volume of the home music and what still runs after an exit. A test
 * sets options.profile first and launches afterwards, and many launch several games in turn. Times
 * are those of the platform's clock, which the game's steps and waits move on. What the game has
 * asked of its platform, such as videos, reviews and log lines, is read from a journal that starts
 * afresh with a launch.
 */
#include <nlohmann/json.hpp>

#include "platform/audio/audio.hpp"
#include "platform/device/device.hpp"
#include "platform/scenes/scenes.hpp"
#include "play/game_test.hpp"

namespace jumblix {
namespace {

// The loops over rooms below cover just the rooms listed here.
constexpr std::array allRooms{RoomID::kitchen, RoomID::dressing, RoomID::sports};

class NavigationTest : public GameTest {
protected:
  // Answers -1 when nothing plays, which no volume can be, so that music turned down to 0 is told
  // from music that has stopped.
  double musicVolume() const {
    return game->platform.audio.isPlaying(1) ? game->platform.audio.volume(1) : -1;
  }
  void useAndroid() {
    options.profile.platform = "android";
    options.profile.version = "9";
    options.profile.store = "google";
    options.profile.simulator = false;
  }
  bool ended() const { return game->platform.device.exitRequested(); }
  // Ends the game, so a test has to launch again before it goes on. The counts are summed, so 0
  // means that none of the five kinds is left.
  int numLeftRunningByExit() {
    game->runtime.exit();
    const Counts left = game->counts();
    return left.timers + left.tweens + left.listeners + left.bodies + left.sounds;
  }
  Millis timeUntil(SceneID scene) {
    const Millis start = game->platform.clock.now();
    waitUntil([&] { return game->platform.scenes.currentName() == nameOf(scene); }, nameOf(scene));
    return game->platform.clock.now() - start;
  }
};

TEST_F(NavigationTest, LeadsIntoEachRoomAndBackOnEveryShapeOfScreen) {
  for (const PixelSize screen : {PixelSize{2048, 1536}, wideScreen, smallScreen}) {
    options.profile.pixels = screen;
    launchToHome();
    for (const RoomID room : allRooms) {
      enterRoom(room);
      EXPECT_EQ(game->state().room, nameOf(room));
      EXPECT_FALSE(game->find("hider"));
      leaveRoom();
      EXPECT_FALSE(game->state().room);
    }
    tapBackIcon();
    waitFor(SceneID::home);
    EXPECT_FALSE(game->find("backIcon"));
  }
}

TEST_F(NavigationTest, ARoundTripLeavesNothingBehind) {
  launchToHome();
  for (const RoomID room : allRooms) {
    // The wait lets whatever the way out has started come to its end before the counts are taken.
    const auto visit = [&] {
      enterRoom(room);
      leaveRoom();
      game->wait(5s);
      return game->counts();
    };
    const Counts first = visit();  // From now on the character is parked.
    // The second visit is compared with the first, not with the state before it, because the first
    // one parks the character for good.
    EXPECT_EQ(visit(), first) << nameOf(room);
  }
}

TEST_F(NavigationTest, TheSplashEndsByItselfOrSoonAfterATouchOnceItsVideoRuns) {
  launch();
  game->step(3);
  // Three frames in, the touch comes too early to count, so the splash still lasts more than two
  // seconds.
  game->tap({100, 100});
  EXPECT_GT(timeUntil(SceneID::home), 2s);

  launch();
  game->wait(800ms);
  // The finger goes down and is not lifted: the start of the touch is enough. Home must follow
  // within 445 to 515 ms.
  game->down({100, 100});
  EXPECT_NEAR(timeUntil(SceneID::home).count(), 480, 35);
}

TEST_F(NavigationTest, ImpatientTapsChangeTheSceneOnce) {
  launchToHome();
  tap("play_button.png");
  // Comes while the first tap is already changing the scene, and must not win over it.
  tap("settings.png");
  waitFor(SceneID::sceneSelect);

  tap("kitchen");
  tap("dressing");
  tapBackIcon();
  waitFor(SceneID::loading);
  // The back key must not call off a room that is loading.
  pressBackKey();
  waitFor(SceneID::game);
  EXPECT_EQ(game->state().room, "kitchen");

  while (!isIn(SceneID::sceneSelect)) tapBackIcon();
  // Gives a surplus tap of the loop above the time to lead on to home, if it were to count.
  game->wait(2s);
  EXPECT_TRUE(isIn(SceneID::sceneSelect));
}

TEST_F(NavigationTest, TheHomeMusicFollowsTheScene) {
  launchToHome();
  tap("forParents");
  passGate();
  game->wait(2s);
  // Zero and not -1: behind the gate the music plays on in silence.
  EXPECT_EQ(musicVolume(), 0);
  pressBackKey();
  game->wait(2s);
  EXPECT_EQ(musicVolume(), 1);

  enterRoom(RoomID::dressing);
  game->wait(2s);
  EXPECT_DOUBLE_EQ(musicVolume(), 0.6);
  leaveRoom();
  enterRoom(RoomID::kitchen);
  EXPECT_EQ(musicVolume(), -1);
  // One start so far, although the music has been down to 0, 1 and 0.6: until the kitchen it was
  // turned down and up, not started again.
  EXPECT_EQ(timesPlayed("song_home.mp3"), 1);
  leaveRoom();
  game->wait(1s);
  EXPECT_EQ(musicVolume(), 1);
}

TEST_F(NavigationTest, TheBackKeyEndsTheGameOnTheSplashAndOnAndroidAtHome) {
  launch();
  pressBackKey();
  EXPECT_TRUE(ended());

  launchToHome();
  pressBackKey();
  EXPECT_FALSE(ended());

  useAndroid();
  launchToHome();
  tap("forParents");
  pressBackKey();
  // An exit that was merely delayed by the closing gate would show within this time.
  game->wait(300ms);
  EXPECT_FALSE(ended());
  pressBackKey();
  EXPECT_TRUE(ended());
}

TEST_F(NavigationTest, AndroidHidesItsBarsWhereItCanAndTheScreenThenGrows) {
  options.profile.platform = "android";
  // As text, "10.0" sorts before "4.4", so the last case fails if versions are not compared by
  // number.
  for (const auto& [version, hides] : {std::pair{"4.3", false}, {"4.4.2", true}, {"10.0", true}}) {
    options.profile.version = version;
    launchToHome();
    EXPECT_EQ(std::ranges::count(game->journaled(Journal::Type::log), "Immersive mode") > 0, hides)
        << version;

    game->platform.device.resize({2248, 1536});
    tap("settings.png");
    waitFor(SceneID::settings);
    game->platform.device.resize({2448, 1536});
    // The screen grows by 200 pixels, 100 on each side. An icon that keeps its distance from the
    // left edge goes from 20 to 20 - 100 = -80, and where the bars stay it does not move.
    EXPECT_EQ(game->find("backIcon")->x, hides ? -80 : 20) << version;
  }
}

TEST_F(NavigationTest, AStoreBuildForTheDesktopLoadsWithoutTheVideo) {
  options.profile.platform = "macos";
  options.profile.store = "apple";
  launchInto(RoomID::dressing);
  // The way into the room passes the loading scene, which would add a second entry if it played
  // its video.
  EXPECT_EQ(game->journaled(Journal::Type::video).size(), 1);  // The splash.
}

TEST_F(NavigationTest, LeavingARoomAsksForAReviewOnlyWhenTheClockHasRunOut) {
  options.profile.platform = "ios";
  options.profile.version = "12.0";
  launch();
  // The save file of the first launch is changed and put back, so that the next launch starts with
  // a game completed once.
  Json completed = savedFile("gameData.json");
  completed["isGameCompleteOnce"] = true;
  putFile("gameData.json", completed.dump());
  launchToHome();
  // Answers the total since the launch, not what this visit has added. The last two calls
  // therefore both expect 1: the second request never comes.
  const auto reviewsAfter = [this](Millis wait) {
    game->wait(wait);
    enterRoom(RoomID::dressing);
    leaveRoom();
    return game->journaled(Journal::Type::review).size();
  };

  EXPECT_EQ(reviewsAfter(400s), 0);
  game->runtime.suspend();
  game->runtime.resume();
  EXPECT_EQ(reviewsAfter(100s), 0);
  // By now 180 s have been waited since the resume, and the visits come on top.
  EXPECT_EQ(reviewsAfter(80s), 1);
  EXPECT_EQ(reviewsAfter(60s), 1);
}

TEST_F(NavigationTest, QuittingAtAnyMomentLeavesNothingRunning) {
  // The whole tour, as taps that are made as soon as their scene has entered.
  const std::vector<std::pair<SceneID, const char*>> tour{
      {SceneID::home, "settings.png"},    {SceneID::settings, "backIcon"},
      {SceneID::home, "play_button.png"}, {SceneID::sceneSelect, "dressing"},
      {SceneID::game, "backIcon"},        {SceneID::sceneSelect, "backIcon"},
      {SceneID::home, "forParents"}};

  // Lives outside the loop, whose condition asks how far the latest run has come. The loop ends
  // after the first run that gets through all the stops.
  std::size_t stop = 0;
  // Each run starts a new game and quits it five frames later than the run before.
  for (int lastFrame = 0; stop < tour.size(); lastFrame += 5) {
    launch();
    stop = 0;
    while (game->platform.clock.frame() < lastFrame && stop < tour.size()) {
      if (isIn(SceneID::splash)) {
        game->tap({1024, 768});
      } else if (isIn(tour[stop].first)) {
        tap(tour[stop++].second);
      } else {
        game->step();
      }
    }
    ASSERT_EQ(numLeftRunningByExit(), 0) << lastFrame;
    // A tap without effect would keep the tour from ending, and the loop with it, so the frames
    // are limited.
    ASSERT_LT(lastFrame, 600) << "the tour is stuck at stop " << stop;
  }
}

TEST_F(NavigationTest, QuittingAtTheGateBehindItOrInAnyRoomLeavesNothingRunning) {
  // While the number is held, while the gate fades, on the way to the parents page, and on it.
  for (const Millis held : {1000ms, 2750ms, 3000ms, 4000ms}) {
    launchToHome();
    tap("forParents");
    game->wait(200ms);
    // Never lifted, so the game also exits with a finger on the screen.
    game->down(gateCircle());
    game->wait(held);
    EXPECT_EQ(numLeftRunningByExit(), 0) << held.count();
  }
  for (const RoomID room : allRooms) {
    launchInto(room);
    game->wait(2s);
    EXPECT_EQ(numLeftRunningByExit(), 0) << nameOf(room);
  }
}

}  // namespace
}  // namespace jumblix

/*
 * Plays the sports in which the character moves along a course, jumps or boxes, from the choice of
 * the sport to the stars at the end. startPlaying skips the demonstration and returns once play
 * has begun; playToTheEnd then repeats one way of playing until the pop-up comes. Results are read
 * from the saved weight and stars, the clip the character plays, the colour of the counter and the
 * journal of sounds. Two suites run the same tests for a list of sports, and the other tests look
 * at rules of one or a few.
 */
#include <fmt/core.h>

#include "platform/device/device.hpp"
#include "platform/display/text.hpp"
#include "play/gym_test.hpp"
#include "play/winning_touches.hpp"
#include "rig/view/char_view.hpp"

namespace jumblix {
namespace {

class MovingTest : public GymTest {
protected:
  void startPlaying(const char* sport, int character = 7, double weight = 60) {
    enterGym({.character = character, .weight = weight, .sport = sport, .skipDemo = true});
    waitForGo();
  }

  /// Until the end pop-up has come and its buttons work.
  void playToTheEnd(const std::function<void()>& play) {
    // The limit turns a sport that goes on for ever into a failure rather than a hang. ASSERT_LT
    // leaves only this function, so the caller still goes on after it.
    for (int turn = 0; !game->find("star_big"); ++turn) {
      ASSERT_LT(turn, 6000) << "the sport never ends";
      play();
    }
    game->wait(1800ms);
  }
  void win() {
    playToTheEnd([this] { touchToWin(*game); });
  }
  void tapEvery(int frames, int times) {
    while (times-- > 0) {
      // The tap itself takes two frames, so only the rest of the interval is stepped. The shortest
      // interval is 2, which leaves no pause.
      tapField(*game);
      game->step(frames - 2);
    }
  }

  double charX() const { return game->state().position->x; }
  std::string clip() const { return game->state().clip.value_or(""); }
  void waitForClip(std::string_view start) {
    waitUntil([&] { return clip().starts_with(start); }, start);
  }

  /// Of the sports' own; a song does not count.
  int loopsSounding() const {
    // Adds one for each loop started and takes one off for each that ended, over the whole
    // journal. Two started and one ended make 1; anything above 0 after a sport has been left is a
    // loop that plays on.
    int sounding = 0;
    for (const auto& [type, sign] :
         {std::pair{Journal::Type::sound, 1}, {Journal::Type::soundEnd, -1}}) {
      for (const std::string& path : game->journaled(type)) {
        if (path.ends_with("_loop.mp3") || path.find("/run_") != std::string::npos)
          sounding += sign;
      }
    }
    return sounding;
  }

  /// What does not reach across the screen just now.
  std::string findGap() const {
    const Rect screen = game->platform.device.visibleArea();
    // Each strip named here has to span the screen by itself, so two halves side by side would
    // count as a gap. The snow road is judged by the hills along its upper edge instead. The first
    // fault found is returned, and an empty string means none.
    for (const Node* node : game->nodes()) {
      const std::string& name = node->myName;
      if (name == "snow road" && !iceMeets(*node, screen)) return "ice hills";
      if (name != "green dot" && name != "purple dot" && name != "green round plants" &&
          name != "road horizontal lines" && name != "track" && name != "road") {
        continue;
      }
      const Rect strip = node->contentBounds();
      if (strip.left > screen.left || strip.right < screen.right) return name;
    }
    return "";
  }

  bool iceMeets(const Node& road, const Rect& screen) const {
    const std::vector<const Node*> hills = game->findAll("back_ice");
    // Goes along the upper edge in fiftieths of the road's width, with the origin in the road's
    // middle. Points off the screen are passed over; one visible point that no hill covers is
    // enough for a gap.
    for (double along = -0.5; along < 0.5; along += 0.02) {
      const Point edge = road.localToContent({along * road.width(), -road.height() / 2});
      const auto covers = [edge](const Node* ice) {
        return ice->covers(ice->contentToLocal(edge));
      };
      if (screen.contains(edge) && std::ranges::none_of(hills, covers)) return false;
    }
    return true;
  }

  bool counterIs(char hue) const {
    return std::ranges::any_of(game->nodes(), [hue](const Node* node) {
      const auto* text = dynamic_cast<const Text*>(node);
      if (!text || !text->shown() || text->y > 100) return false;
      // Red is told by having almost no green, and green by having little red; any hue but 'r' is
      // taken as green.
      return hue == 'r' ? text->fill.g < 0.1 : text->fill.r < 0.25;
    });
  }
};

// The id names the sport in the saved data, the icon its picture on the bar; the two can differ,
// as with steeplechase and hurdles. The weight is lost over one whole game, however many stars it
// brings.
struct Sport {
  const char* id;
  const char* icon;
  int character;
  double weightLoss;
};

class EveryMovingSport : public MovingTest, public testing::WithParamInterface<Sport> {
protected:
  /// Reaches the end, but as badly as can be.
  void lose() {
    // Each sport loses its stars in its own way: these two by idling first, so that even good play
    // comes too late, the trampoline by taps at a fixed interval of 90 frames, boxing by taps
    // without a pause, and the courses with obstacles by no touch at all.
    if (id == "running" || id == "bike") {
      game->wait(id == "bike" ? 115s : 80s);
      win();
    } else if (id == "trampoline") {
      playToTheEnd([this] { tapEvery(90, 1); });
    } else if (id == "boxing") {
      playToTheEnd([this] { tapEvery(2, 1); });
    } else {
      playToTheEnd([this] { game->step(5); });
    }
  }

  int nodesInCharacter() const {
    return static_cast<int>(std::ranges::count_if(game->nodes(), [](const Node* node) {
      while (node && !dynamic_cast<const CharView*>(node)) node = node->parent();
      return node != nullptr;
    }));
  }

  const std::string id = GetParam().id;
  const int character = GetParam().character;
};

TEST_P(EveryMovingSport, IsDemonstratedThenLostAndOnTheReplayWon) {
  enterGym({.character = character, .weight = 75, .sport = id});
  waitToSee("help_hand.png");
  EXPECT_FALSE(game->find("layer3_floordots") || game->find("back_ice") || game->find("floor"));
  EXPECT_EQ(loopsSounding(), 0);
  waitForGo();
  EXPECT_EQ(savedWeight(), 75) << "the demonstration is not exercise";

  lose();  // On the way the character is rebuilt at the medium size.
  EXPECT_EQ(starsOnPopUp(), 0);
  EXPECT_NEAR(savedWeight(), 75 - GetParam().weightLoss, 1e-9);
  EXPECT_EQ(loopsSounding(), 0);

  tap("replay_icon");
  waitForGo();
  win();
  EXPECT_EQ(starsOnPopUp(), 3);
  EXPECT_EQ(savedStars(id, character), 3);
  // For running that is 75 - 16 = 59 after the lost game and 75 - 32 = 43 after the won one.
  EXPECT_NEAR(savedWeight(), 75 - 2 * GetParam().weightLoss, 1e-9);
}

TEST_P(EveryMovingSport, IsWonAfterATapHasEndedTheDemonstration) {
  enterGym({.weight = 50, .sport = id});
  game->wait(500ms);
  tapField(*game);
  waitToSee("3", 1500ms);
  waitForGo();
  win();
  EXPECT_EQ(starsOnPopUp(), 3);
  EXPECT_NEAR(savedWeight(), 50 - GetParam().weightLoss, 1e-9);
}

TEST_P(EveryMovingSport, LeavesNothingBehindWheneverItIsLeft) {
  enterGym({.character = character, .weight = 100, .sport = "jumping_jacks", .allSports = true});
  const char* icon = GetParam().icon;
  const int bare = nodesInCharacter();

  // -1 leaves after two seconds without waiting for the start, 0 right at the start, and the
  // others after that many turns of good play.
  for (const int turns : {-1, 0, 12, 45, 110}) {
    SCOPED_TRACE(turns);
    choose(icon);
    turns < 0 ? game->wait(2s) : waitForGo();
    for (int turn = 0; turn < turns; ++turn) touchToWin(*game);
    choose("jumping_jacks");
    game->wait(1s);
    ASSERT_EQ(game->state().sport, "jumping_jacks");
    EXPECT_EQ(loopsSounding(), 0);
    EXPECT_EQ(nodesInCharacter(), bare);
    EXPECT_EQ(game->counts().bodies, 0);
  }

  choose(icon);
  waitForGo();
  for (int turn = 0; turn < 12; ++turn) touchToWin(*game);
  leaveRoom();
  EXPECT_EQ(loopsSounding(), 0);
  EXPECT_LE(nodesInCharacter(), bare);
}

INSTANTIATE_TEST_SUITE_P(
    Moving, EveryMovingSport,
    testing::Values(Sport{"running", "running", 7, 16}, Sport{"bike", "cycling", 4, 16},
                    Sport{"steeplechase", "hurdles", 2, 16}, Sport{"skateboard", "skating", 5, 16},
                    Sport{"skiing", "ski", 8, 16}, Sport{"snowboard", "snowboard", 1, 16},
                    Sport{"trampoline", "trampoline", 4, 12}, Sport{"boxing", "boxing", 7, 10}),
    [](const auto& row) { return row.param.id; });

class EveryCourse : public MovingTest, public testing::WithParamInterface<const char*> {};

TEST_P(EveryCourse, HasNoGapOnAnyScreen) {
  for (const PixelSize pixels : {PixelSize{1024, 768}, {1280, 720}, {1680, 720}}) {
    for (const bool skipDemo : {false, true}) {
      SCOPED_TRACE(fmt::format("{} wide, skipDemo {}", pixels.width, skipDemo));
      options.profile.pixels = pixels;
      enterGym({.sport = GetParam(), .skipDemo = skipDemo});
      waitToSee("3");
      std::string gap = findGap();
      // Only the first gap is kept, with the character's place when it was seen. Play goes on
      // after it, so the replay is reached in any case.
      const auto look = [&] {
        if (gap.empty() && !findGap().empty()) gap = fmt::format("{} at {}", findGap(), charX());
      };
      waitForGo();
      playToTheEnd([&] {
        look();
        touchToWin(*game);
      });
      game->wait(2s);
      look();
      tap("replay_icon");
      waitToSee("3");
      look();
      EXPECT_EQ(gap, "");
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Moving, EveryCourse,
                         testing::Values("running", "bike", "steeplechase", "skateboard", "skiing",
                                         "snowboard"),
                         [](const auto& row) { return row.param; });

TEST_F(MovingTest, TheRunnerFollowsTheRhythmAndIsRemindedWhenItStops) {
  startPlaying("running");
  tapEvery(14, 8);
  EXPECT_EQ(clip(), "s_run");
  tapEvery(6, 12);
  EXPECT_EQ(clip(), "s_runFast");
  tapEvery(14, 6);
  EXPECT_EQ(clip(), "s_run");
  EXPECT_EQ(loopsSounding(), 1);

  waitForClip("s_idle");
  EXPECT_EQ(loopsSounding(), 0);
  waitUntil([this] { return counterIs('r'); }, "the first reminder", 4s);
  // No hand for four seconds after the counter has turned red, then one within the next two, so
  // the second reminder comes four to six seconds after the first.
  EXPECT_FALSE(game->stepUntil([this] { return game->find("help_hand.png") != nullptr; }, 4s));
  waitToSee("help_hand.png", 2s);
  tapEvery(5, 1);
  EXPECT_FALSE(game->find("help_hand.png"));

  choose("running");
  waitToSee("3");
  tapField(*game);  // The catcher is still live.
  EXPECT_EQ(loopsSounding(), 0);
  EXPECT_EQ(charX(), -500);
}

TEST_F(MovingTest, TheBikeReachesTopSpeedAndCoastsToAStop) {
  startPlaying("bike");
  tapEvery(4, 25);
  const double before = charX();
  tapEvery(5, 1);
  // Top speed is 90 a frame, so these 5 frames make 450. The 25 taps before have to be enough to
  // reach it.
  EXPECT_NEAR(charX() - before, 5 * 90, 1e-6);

  game->wait(2s);
  const double coasting = charX();
  game->wait(1500ms);
  const double stopped = charX();
  game->wait(1s);
  EXPECT_GT(stopped, coasting);
  EXPECT_EQ(charX(), stopped);
}

// Once the rider slows down, the camera glides back to a shorter look-ahead.
TEST_F(MovingTest, TheGroundCoversTheViewWhileTheCameraGlidesBack) {
  for (const PixelSize pixels : {PixelSize{1024, 768}, wideScreen}) {
    for (const char* sport : {"bike", "running"}) {
      SCOPED_TRACE(fmt::format("{} at {} wide", sport, pixels.width));
      options.profile.pixels = pixels;
      startPlaying(sport);
      tapEvery(4, 60);
      for (int frame = 0; frame < 240; ++frame) {
        game->step();
        ASSERT_EQ(findGap(), "") << frame << " frames after the last tap";
      }
    }
  }
}

TEST_F(MovingTest, AJumpOutsideItsWindowTrips) {
  // Each sport has one jump too late and one too early, told by the distance to the obstacle at
  // the swipe. In the steeplechase both 600 and 1300 trip, so its window lies between them.
  struct Case {
    const char* sport;
    double from;
    const char* trip;
  };
  for (const auto [sport, from, trip] : {Case{"steeplechase", 600, "s_trip"},
                                         {"steeplechase", 1300, "s_trip"},
                                         {"skateboard", 600, "s_skateboard_trip"},
                                         {"skateboard", 1900, "s_skateboard_trip"},
                                         {"skiing", 650, "s_skiing_trip"},
                                         {"skiing", 1500, "s_skiing_trip"},
                                         {"snowboard", 750, "f_snowboard_trip"},
                                         {"snowboard", 1450, "f_snowboard_trip"}}) {
    SCOPED_TRACE(fmt::format("{} from {}", sport, from));
    startPlaying(sport);
    waitUntil([&, from = from] { return distanceToObstacle(*game) < from; }, "the obstacle");
    swipeUp(*game);
    EXPECT_TRUE(game->stepUntil([&, trip = trip] { return clip().starts_with(trip); }, 2s));
    EXPECT_TRUE(game->stepUntil([this] { return counterIs('r'); }, 1s));
  }
}

TEST_F(MovingTest, AReplayInMidAirBringsTheWholeShadowBack) {
  startPlaying("steeplechase");
  game->wait(2s);
  const Node& shadow = *game->find("charShadow inside");
  swipeUp(*game);
  game->tap({1990, 768});  // The bar, which has not quite opened when the icon is tapped.
  game->step(9);
  tap("sports_icons/hurdles");
  // Makes sure that the shadow has begun to fade in the jump, without which the last check would
  // prove nothing. The reference stays on the same node through the restart.
  ASSERT_LT(shadow.alpha, 0.9);
  waitToSee("3");
  EXPECT_EQ(shadow.alpha, 1);
}

TEST_F(MovingTest, TheHandShowsTheSwipeAfterEveryTwoTrips) {
  startPlaying("skateboard");
  std::vector<double> shownAt;
  for (int help = 0; help < 2; ++help) {
    waitToSee("help_hand.png", 30s);
    // The character's place plus the distance left is that of the obstacle itself. Without a swipe
    // the rider trips at each one, so the hand comes at the third and again two later. The wait
    // after it keeps one showing from being counted twice.
    shownAt.push_back(charX() + distanceToObstacle(*game).value());
    game->wait(3s);
  }
  EXPECT_NEAR(shownAt[0], 17100, 1e-6) << "the third pyramid";
  EXPECT_NEAR(shownAt[1], 26600, 1e-6) << "the fifth";
}

TEST_F(MovingTest, TheFirstTwoJumpsOnTheTrampolineAreNotJudged) {
  startPlaying("trampoline");
  tapEvery(150, 2);
  EXPECT_EQ(savedWeight(), 60);
  EXPECT_EQ(clip(), "dress_idle1");
  tapField(*game);
  waitUntil([this] { return counterIs('r'); }, "the verdict on a low jump", 1s);
  // A judged jump takes 0.6 off the weight, which the two jumps before it left alone.
  EXPECT_NEAR(savedWeight(), 59.4, 1e-9);
}

TEST_F(MovingTest, BothFistsOfEveryCharacterReachTheRestingBag) {
  for (const int character : {1, 2, 4, 5, 7, 8}) {
    for (const double weight : {20, 50, 90}) {
      SCOPED_TRACE(fmt::format("character {} at {}", character, weight));
      startPlaying("boxing", character, weight);
      // The second punch is there for the other fist, and the wait before each lets the bag come
      // to rest. Steps of 0.5 are exact in binary, so EXPECT_EQ can compare the weights.
      for (const int hits : {1, 2}) {
        game->wait(8s);
        tapField(*game);
        EXPECT_FALSE(game->stepUntil([this] { return counterIs('r'); }, 1s));
        EXPECT_EQ(savedWeight(), weight - 0.5 * hits);
      }
    }
  }
}

TEST_F(MovingTest, ACleanPunchAfterAMissShowsGreen) {
  startPlaying("boxing");
  // Taps without a pause meet the swinging bag at a wrong time sooner or later. The test has to
  // start from a red counter, to see it turn green after the rest.
  for (int turn = 0; turn < 200 && !counterIs('r'); ++turn) tapField(*game);
  ASSERT_TRUE(counterIs('r'));
  game->wait(6s);
  tapField(*game);
  EXPECT_TRUE(game->stepUntil([this] { return counterIs('g'); }, 1s));
}

}  // namespace
}  // namespace jumblix

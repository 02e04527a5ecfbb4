/*
 * Plays the gym's sports by swiping and checks stars, weight, counters and the clip on show. One
 * parameterised test takes each sport from its demonstration through a whole set, while the others
 * skip the demonstration and probe single rules, such as slow repetitions, early swipes, idle
 * reminders and the grip on the equipment. The saved weight serves as a counter in several tests,
 * because a repetition takes off a fixed amount.
 */
#include "platform/display/graphic.hpp"
#include "platform/display/group.hpp"
#include "play/gym_test.hpp"
#include "rig/view/char_view.hpp"

namespace jumblix {
namespace {

using enum RepPosition;

// The loss is the number of repetitions times the loss for one: 15 * 0.85 = 12.75 for most sports,
// but 8 * 1 = 8 for the lateral bends.
struct Set {
  const char* sport;
  int character;
  int reps;
  double weightLoss;
};

class EveryExercise : public GymTest, public testing::WithParamInterface<Set> {};

TEST_P(EveryExercise, IsDemonstratedAndThenPlayedToThreeStars) {
  const auto [sport, character, reps, weightLoss] = GetParam();
  enterGym({.character = character, .weight = 72, .sport = sport});

  waitToSee("help_hand.png");
  EXPECT_FALSE(game->find("floor"));
  EXPECT_EQ(game->find(sport)->xScale, 0.5);
  EXPECT_EQ(game->find(sport)->position(), (Point{512, 384}));
  // The countdown's 3 marks the end of the demonstration, when the floor returns and the sport
  // goes from half to full scale.
  waitToSee("3", 30s);
  EXPECT_TRUE(game->find("floor"));
  EXPECT_EQ(game->find(sport)->xScale, 1);
  EXPECT_EQ(savedWeight(), 72) << "the demonstration is not exercise";

  playSet();  // On the way the character is rebuilt at the medium size.
  EXPECT_EQ(starsOnPopUp(), 3);
  EXPECT_EQ(savedStars(sport, character), 3);
  // 0.85 has no exact binary form, hence the tolerance. The weight before the set is compared
  // exactly, as nothing has been taken off yet.
  EXPECT_NEAR(savedWeight(), 72 - weightLoss, 1e-9);
  EXPECT_TRUE(game->find(std::to_string(reps)));
  EXPECT_TRUE(game->find("/" + std::to_string(reps)));
}

INSTANTIATE_TEST_SUITE_P(
    Gym, EveryExercise,
    testing::Values(Set{"jumping_jacks", 7, 15, 12.75}, Set{"pullups", 4, 15, 12.75},
                    Set{"lunges", 2, 15, 12.75}, Set{"shoulder_press", 1, 15, 12.75},
                    Set{"balanced_bends", 5, 15, 12.75}, Set{"squats", 8, 15, 12.75},
                    Set{"dips", 4, 15, 12.75}, Set{"rings", 7, 15, 12.75},
                    Set{"lateral_bends", 2, 8, 8}, Set{"ball_legRaises", 8, 15, 12.75},
                    Set{"lateralLegRaises", 5, 15, 12.75}, Set{"situps", 1, 15, 12.75}),
    [](const auto& row) { return row.param.sport; });

class RepetitionTest : public GymTest {
protected:
  void startPlaying(const char* sport) {
    enterGym({.weight = 60, .sport = sport, .skipDemo = true});
    waitForGo();
  }
  void waitForClipFrame(int frame) {
    waitUntil([&] { return game->state().clipFrame >= frame; }, "the clip's frame");
  }
  // Works back from the 60 that startPlaying sets: a saved 58.3 gives 1.7 / 0.85 = 2. It does not
  // fit the lateral bends, which take off 1 each.
  int numCounted() const { return static_cast<int>(std::lround((60 - savedWeight()) / 0.85)); }
};

TEST_F(RepetitionTest, SlowRepetitionsCostStars) {
  struct Case {
    const char* sport;
    int slow;
    int stars;
    const char* good;
  };
  // The last value is the set's length less the slow ones: 15 - 5 = 10. Of 15, 14 or 10 good ones
  // earn two stars, 9 earn one and 4 none, yet 4 of 8 earn one, so the limits depend on the
  // length.
  for (const auto [sport, slow, stars, good] :
       {Case{"squats", 1, 2, "14"}, Case{"squats", 5, 2, "10"}, Case{"squats", 6, 1, "9"},
        Case{"squats", 11, 0, "4"}, Case{"lateral_bends", 4, 1, "4"}}) {
    SCOPED_TRACE(testing::Message() << slow << " slow " << sport);
    enterGym({.sport = sport, .skipDemo = true});
    playSet(slow);
    EXPECT_EQ(starsOnPopUp(), stars);
    EXPECT_EQ(savedStars(sport), stars);
    EXPECT_TRUE(game->find(good));
  }
}

TEST_F(RepetitionTest, ASwipeBackCountsOnlyFromTheTriggerFrame) {
  startPlaying("pullups");
  swipe(down);
  EXPECT_FALSE(game->state().clip) << "it is down already";

  swipe(up);
  swipe(down);  // Too early.
  game->wait(900ms);
  EXPECT_EQ(numCounted(), 0);

  // Completes the repetition left half done above, which makes one. The swipe kept from frame 10
  // makes the second, and the display then shows 3, the one to come.
  playHalf(down);
  swipe(up);
  waitForClipFrame(10);
  swipe(down);  // Kept until the half ends.
  game->wait(2s);
  EXPECT_EQ(numCounted(), 2);
  EXPECT_TRUE(game->find("3"));
}

TEST_F(RepetitionTest, TheLateralBendsMayStartToEitherSide) {
  startPlaying("lateral_bends");
  swipe(left);
  EXPECT_GT(game->state().clipFrame, 46) << "the clip's second half";
  game->wait(1800ms);
  // The character is already on the left, so this starts nothing. The swipe to the right completes
  // one bend: 60 - 1 = 59.
  swipe(left);
  EXPECT_FALSE(game->state().clip);
  playHalf(right);
  EXPECT_EQ(savedWeight(), 59);
}

TEST_F(RepetitionTest, AChildWhoStopsSeesARedCountAndThenTheHand) {
  startPlaying("jumping_jacks");
  playReps(1);
  game->wait(1200ms);
  const Color count = dynamic_cast<const Graphic&>(*game->find("2")).fill;
  // White or grey would give a difference of 0, so this demands a clear red.
  EXPECT_GT(count.r - count.g, 0.5);

  EXPECT_FALSE(game->find("help_hand.png"));
  waitToSee("help_hand.png", 1300ms);
  swipe(up);
  EXPECT_FALSE(game->find("help_hand.png"));
}

/// Eight repetitions are few enough for a hungry character to look tired before the first.
TEST_F(RepetitionTest, AHungryCharacterWaitsTiredForTheFirstLateralBend) {
  enterGym({.weight = 10, .sport = "lateral_bends", .skipDemo = true});
  for (int set = 1; set <= 4; ++set) {
    waitForGo();
    playReps(8);
    game->wait(1800ms);
    if (set < 4) tap("replay_icon");
  }
  // Hunger is taken in when a sport is loaded, not when it is replayed.
  choose("jumping_jacks");
  waitForGo();
  choose("latteral_bends");

  waitForGo();
  EXPECT_TRUE(game->stepUntil([this] { return game->state().face == "tired"; }, 25s));
}

/// The patches that grip are fixed to the equipment, so the wrists must stay by them.
TEST_F(RepetitionTest, HandsStayOnTheBarsAndRingsOnEveryShapeOfScreen) {
  // Measures from the right wrist of the character on show to the nearest hand patch. A patch's
  // position is relative to its parent, so the parent converts it to the content coordinates that
  // the wrist uses. Without any patch the result is 1e9, which fails the checks.
  const auto wristToPatch = [this] {
    const auto nodes = game->nodes();
    const auto& view =
        dynamic_cast<const CharView&>(**std::ranges::find_if(nodes, [](const Node* node) {
          return dynamic_cast<const CharView*>(node) && node->shown();
        }));
    const Point wrist = view.parts.arms.right.handGr->localToContent();
    double nearest = 1e9;
    for (const Node* node : nodes) {
      if (node->describe().image.find("hand_patches") == std::string::npos) continue;
      nearest =
          std::min(nearest, (node->parent()->localToContent(node->position()) - wrist).length());
    }
    return nearest;
  };

  for (const char* sport : {"pullups", "dips", "rings"}) {
    for (const int character : {1, 2, 4, 5, 7, 8}) {
      options.profile.pixels = character == 7 ? PixelSize{1400, 1400} : wideScreen;
      enterGym({.character = character, .sport = sport, .skipDemo = true});
      waitForGo();
      // The dips start at the top, the other two at the bottom. The string_view makes this compare
      // characters and not pointers.
      const RepPosition first = sport == std::string_view("dips") ? down : up;
      EXPECT_LT(wristToPatch(), 45) << sport << " at rest, character " << character;
      playHalf(first);
      EXPECT_LT(wristToPatch(), 45) << sport << " half way, character " << character;
    }
  }
}

}  // namespace
}  // namespace jumblix

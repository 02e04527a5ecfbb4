/*
 * Feeds drags and taps to the catcher of a real sport and counts what its two receivers hear:
 * pushes, or steps with a direction. The sport passed to catchFor decides which gestures count,
 * and distances are tried on both sides of 180.
 */
#include "sports/input_catcher.hpp"

#include "platform/display/stage.hpp"
#include "support/foundation_test.hpp"

namespace jumblix::sports {
namespace {

class InputCatcherTest : public FoundationTest {
protected:
  void catchFor(std::string_view sport, bool active = true) {
    control.emplace(services, *findSport(sport), platform.stage.root());
    control->setReceiver({life, [this] { ++pushes; }});
    control->setSwipeReceiver({life, [this](RepPosition dir) { steps.push_back(dir); }});
    control->setActive(active);
  }

  std::optional<InputCatcher> control;
  int pushes = 0;
  std::vector<RepPosition> steps;
  // Declared last, so it ends first, before the members that the callbacks use.
  Lifetime life;
};

TEST_F(InputCatcherTest, TapsCountOnlyOnceItIsActive) {
  catchFor("running", false);
  tap({500, 500});
  control->setActive(true);
  tap({500, 500});
  drag({500, 900}, {500, 100});
  EXPECT_EQ(pushes, 1);
}

TEST_F(InputCatcherTest, AFlickIsOneQuickRisePerTouch) {
  catchFor("skateboard");
  // A rise of 179 is one short, a fall does not count, and a rise of 200 spread over 30 is too
  // slow.
  drag({500, 900}, {500, 721});
  drag({500, 100}, {500, 900});
  drag({500, 900}, {500, 700}, 30);
  EXPECT_EQ(pushes, 0);

  drag({500, 900}, {500, 720});
  drag({500, 1400}, {500, 100});
  EXPECT_EQ(pushes, 2);
}

TEST_F(InputCatcherTest, AFollowingSwipeStepsAlongItsOwnAxis) {
  catchFor("lunges");
  drag({500, 100}, {500, 900});
  down({1000, 500});
  // 820 is 180 from 1000: left. Counting restarts at the next move, 800, so 621 falls one short
  // and 620 is the second left. It restarts at 600, and 780 is right.
  for (const double x : {820, 800, 621, 620, 600, 780}) move({x, 500});
  EXPECT_EQ(steps, (std::vector{RepPosition::left, RepPosition::left, RepPosition::right}));
}

TEST_F(InputCatcherTest, ATouchFromBeforeGoCountsFromItsNextMove) {
  catchFor("squats", false);
  down({500, 100});
  control->setActive(true);
  move({500, 400});
  EXPECT_TRUE(steps.empty());
  move({500, 580});
  EXPECT_EQ(steps, std::vector{RepPosition::down});
}

}  // namespace
}  // namespace jumblix::sports

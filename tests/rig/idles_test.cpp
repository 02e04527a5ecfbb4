/*
 * Measures the small swaying that keeps a standing character alive, on a board and on a single
 * leg. A part's angle is sampled frame by frame over a long stretch, and the extremes are compared
 * with the sway expected. Tween counts show whether the swaying runs and whether resetting the
 * pose ends it.
 */
#include "rig/actions/idles.hpp"

#include "platform/time/tweens.hpp"
#include "rig/actions/boards.hpp"
#include "rig/rig_test.hpp"

namespace jumblix {
namespace {

class IdlesTest : public RigTest {
protected:
  struct Reach {
    double low;
    double high;
  };

  /// How far the part turns either way from its present angle.
  Reach reachOf(const Node& part, Millis time) {
    const double rest = part.rotation;
    // Both ends start at 0, so a part that does not move gives {0, 0}.
    Reach reach{};
    for (Millis passed{}; passed < time; passed += frameTime) {
      step();
      reach = {std::min(reach.low, part.rotation - rest),
               std::max(reach.high, part.rotation - rest)};
    }
    return reach;
  }
};

TEST_F(IdlesTest, EveryoneSwaysOnAStandingBoardUntilThePoseIsReset) {
  for (const CharID id : allCharIDs) {
    SCOPED_TRACE(charNum(id));
    CharView& view = enterSideways(id);
    s_skateboard_idle(view, {.startFr = 1, .endFr = 1, .onComplete = done()});
    ASSERT_TRUE(stepUntilDone());
    const Point place = view.position();

    s_skateboard_still(view);
    EXPECT_NEAR(reachOf(*view.parts.arms.right.whole, 6s).high, 3, 0.1);
    EXPECT_NEAR(reachOf(*view.parts.arms.left.whole, 6s).low, -3, 0.1);
    EXPECT_EQ(view.position(), place);
    EXPECT_GT(platform.tweens.count(), 0);

    view.clips.stopAnim();
    step();
    EXPECT_EQ(platform.tweens.count(), 0);
  }
}

TEST_F(IdlesTest, ALegSwaysAboutItsRestAngleAndReportsEveryCycle) {
  CharView& view = enterSideways();
  Node& leg = *view.parts.legs.left.whole;
  leg.rotation = 20;
  idles::leg(view, Limb::left, {.onComplete = done()});
  const auto [low, high] = reachOf(leg, 300s);
  EXPECT_NEAR(low, -3, 1);
  EXPECT_NEAR(high, 3, 1);
  EXPECT_GT(std::exchange(completions, 0), 20);

  // One turn without the way back: the leg stops at 20 + 7 = 27 and reports once.
  idles::leg(view, Limb::left,
             {.initRot = 20, .rot = 7, .times = 1, .skipRecall = true, .onComplete = done()});
  wait(20s);
  EXPECT_EQ(leg.rotation, 27);
  EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace jumblix

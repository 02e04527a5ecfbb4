/*
 * Drives the platform's clock, timers, tweens and frame listeners by stepping whole frames, thirty
 * to a second, and compares the order and count of callbacks with what that much game time allows.
 * Callbacks are tied to the fixture's life and write into locals of the test, which are read once
 * the frames have run. The easing curves and the random numbers are checked on their own, without
 * a platform.
 */
#include "platform/core/random.hpp"
#include "platform/display/shapes.hpp"
#include "platform/time/timers.hpp"
#include "platform/time/tweens.hpp"
#include "support/platform_test.hpp"

namespace jumblix {
namespace {

using TimeTest = PlatformTest;

TEST_F(TimeTest, AFrameRunsInputThenTimersThenTweensThenListeners) {
  std::string order;
  auto& node = root.add<Rectangle>(Point{}, Size{50, 50});
  node.enterFrame.set(life, [&] { order += "listener"; });
  platform.tweens.to(node, {}, {.time = 0ms, .onComplete = {life, [&] { order += "tween "; }}});
  platform.timers.after(0ms, life, [&] { order += "timer "; });
  node.touch.set(life, [&](const TouchEvent&) { return !(order += "touch ").empty(); });
  // Even times of 0ms wait for a frame, so nothing has run yet.
  EXPECT_EQ(order, "");
  down({});
  EXPECT_EQ(order, "touch timer tween listener");
}

TEST_F(TimeTest, TheClockStandsStillWhileSuspended) {
  step(30);
  runtime.suspend();
  step(30);
  runtime.resume();
  step(30);
  // Sixty of the ninety frames count, at thirty a second.
  EXPECT_EQ(platform.clock.now(), 2s);
}

TEST_F(TimeTest, ShortTimersCatchUpButATimerMadeByATimerWaits) {
  int repeats = 0;
  int chained = 0;
  platform.timers.repeat(15ms, 30, life, [&](int count) { repeats = count; });
  std::function<void()> chain = [&] { platform.timers.after(0ms, life, chain), ++chained; };
  platform.timers.after(0ms, life, chain);
  step(13);
  // Thirteen frames are 433 ms, which hold 28 whole periods of 15 ms, so some frames fire it three
  // times. The chain gains only one link a frame, or its 0ms timers would never let a frame end.
  EXPECT_EQ(repeats, 28);
  EXPECT_EQ(chained, 13);
  step(5);
  EXPECT_EQ(repeats, 30);
}

TEST_F(TimeTest, TimersFireInOrderOfTheirTimesAndMayCancelThemselves) {
  std::string order;
  Task fast;
  platform.timers.after(12ms, life, [&] { order += 'b'; });
  fast = platform.timers.every(5ms, life, [&] {
    if ((order += 'a').size() == 4) fast.cancel();
  });
  step(3);
  // All within the first frame of 33 ms: a at 5 and 10, b at 12, a at 15, where the fourth letter
  // cancels it.
  EXPECT_EQ(order, "aaba");
  EXPECT_EQ(platform.timers.count(), 0);
}

TEST_F(TimeTest, AListenerStoppedAndStartedInsideAFrameRunsOnceInIt) {
  std::string order;
  FrameListener a(platform.frames);
  FrameListener b(platform.frames);
  a.set(life, [&] {
    order += 'a';
    for (FrameListener* listener : {&b, &a}) {
      listener->pause();
      listener->resume();
    }
  });
  b.set(life, [&] { order += 'b'; });
  step(2);
  // Resuming puts a listener last, so the first frame leaves b before a, and the second runs them
  // in that order.
  EXPECT_EQ(order, "abba");
}

TEST_F(TimeTest, ADelayedTweenStartsFromWhereTheNodeIsThenAndLandsExactly) {
  Group& node = root.addGroup();
  platform.tweens.to(node, {.x = 0.3, .rotation = 720}, {.time = 200ms, .delay = 100ms});
  node.rotation = 120;
  node.x = 0.1;
  wait(200ms);
  // Halfway through its 200 ms after the delay, from the 120 set after the call: 120 + 600 / 2.
  EXPECT_NEAR(node.rotation, 420, 1e-6);
  wait(100ms);
  EXPECT_EQ(node.rotation, 720);
  EXPECT_EQ(node.x, 0.3);
}

TEST_F(TimeTest, ATweenToThePresentValueRunsItsTimeAndAReplacedOneJustStops) {
  Group& node = root.addGroup();
  std::string done;
  const auto start = [&](double x, char name) {
    // The name is copied, as the callback outlives this call.
    const Callback<> note{life, [&done, name] { done += name; }};
    node.transitions.hold(Slot::move,
                          platform.tweens.to(node, {.x = x}, {.time = 1s, .onComplete = note}));
  };
  start(100, 'a');
  wait(500ms);
  start(node.x, 'b');
  step(29);
  EXPECT_TRUE(node.transitions.busy(Slot::move));
  step();
  EXPECT_EQ(done, "b");
  EXPECT_NEAR(node.x, 50, 1e-9);
  EXPECT_FALSE(node.transitions.busy(Slot::move));
}

TEST(Easing, CurvesHaveTheirShapesAndNoJumps) {
  EXPECT_DOUBLE_EQ(eased(Ease::outQuad, 0.5), 0.75);
  EXPECT_DOUBLE_EQ(eased(Ease::outInQuad, 0.25), 0.375);
  EXPECT_DOUBLE_EQ(eased(Ease::inOutQuad, 0.25), 0.125);
  EXPECT_NEAR(eased(Ease::outBack, 0.58), 1.1, 0.001);
  EXPECT_NEAR(eased(Ease::outElastic, 0.15), 1.354, 0.001);
  EXPECT_NEAR(eased(Ease::inOutBack, 0.25), -0.0997, 0.0001);
  EXPECT_NEAR(eased(Ease::inOutElastic, 0.4), -0.1175, 0.0001);
  EXPECT_NEAR(eased(Ease::outBounce, 1.5 / 2.75), 0.75, 1e-9);
  for (int ease = 0; ease <= static_cast<int>(Ease::inOutBounce); ++ease) {
    for (int i = 0; i < 10'000; ++i) {  // The circular curves stand upright at one end.
      // A circular curve rises by about 0.014 in its steepest step, the square root of 2 / 10,000.
      ASSERT_NEAR(eased(Ease(ease), i / 1e4), eased(Ease(ease), (i + 1) / 1e4), 0.02) << ease;
    }
  }
}

TEST(Random, CoversItsRangeEvenly) {
  Random random(1);
  std::map<int, int> counts;
  for (int i = 0; i < 5000; ++i) ++counts[random.between(-2, 2)];
  // Checked before the loop, whose lookups would add a missing value.
  ASSERT_EQ(counts.size(), 5U);
  for (int value = -2; value <= 2; ++value) EXPECT_NEAR(counts[value], 1000, 100);
}

}  // namespace
}  // namespace jumblix

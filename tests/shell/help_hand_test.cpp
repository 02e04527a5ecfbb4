/*
 * Checks the hand that demonstrates gestures: when its runs start and end, where it stops, and
 * what remains after it is stopped or its group is removed. A test starts a demonstration with
 * hooks that record the clock, lets simulated time pass, then reads the position and the hand's
 * node in the scene.
 */
#include "shell/help_hand.hpp"

#include <gmock/gmock.h>

#include "platform/time/clock.hpp"
#include "support/platform_test.hpp"

namespace jumblix {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;

class HelpHandTest : public PlatformTest {
protected:
  double now() const { return platform.clock.now().count(); }
  int numMarks() const { return group.asGroup()->child(2).asGroup()->numChildren(); }

  // The order matters: the hand adds its node to the scene when constructed, and only then can
  // group find it by name.
  Group& scene = root.addGroup();
  HelpHand hand{scene};
  Node& group = *scene.find("helpHand");
};

TEST_F(HelpHandTest, RunsAreSpacedFromEndToStartAndOnLoopSteersThem) {
  std::vector<double> starts;
  std::vector<double> ends;
  // The delay runs from the end of one run to the start of the next: a run of 400 ms and a delay
  // of 1000 ms put the second start at 2400. The change returned after run 2 moves the hand to x
  // 200. Run 3 asks to stop, so its 300 is not applied and the end comes at 3800 + 400.
  hand.startHelp(
      {.delay = 1s,
       .onLoopStart = {life, [&](int) { starts.push_back(now()); }},
       .onLoop = {life, [](int run) { return HelpChange{.stop = run == 3, .x = run * 100}; }},
       .onLoopsEnd = {life, [&] { ends.push_back(now()); }}});
  wait(20s);

  EXPECT_THAT(starts, ElementsAre(DoubleNear(1000, 1), DoubleNear(2400, 1), DoubleNear(3800, 1)));
  EXPECT_THAT(ends, ElementsAre(DoubleNear(4200, 1)));
  EXPECT_EQ(hand.getHelpHandPosition(), (Point{200, 0}));
  EXPECT_EQ(group.alpha, 0);
}

TEST_F(HelpHandTest, EachGestureEndsInItsPlaceAfterItsTime) {
  using enum Gesture;
  struct Case {
    HelpParams params;
    Point end;
    double ms;
  };
  // The plain swipes fit one millisecond per unit, with 500 as the longest time: 250 doubled by
  // durRatio gives 500, a path of 300 by 400 is 500 long, and 800 still takes 500. Upward movement
  // is negative y.
  for (Case c : {Case{{.type = swipe, .dist = 800}, {800, 0}, 500},
                 {{.type = swipe, .subType = SwipeDirection::up, .dist = 250, .durRatio = 2},
                  {0, -250},
                  500},
                 {{.x = 10, .type = swipe, .finX = -290, .finY = 400}, {-290, 400}, 500},
                 {{.type = swipeXReturn, .intermStayDur = 100ms}, {-500, 0}, 900},
                 {{.type = swipeSling, .distY = 70, .intermStayDur = 100ms, .dur = 100ms},
                  {-500, -70},
                  1000}}) {
    const double start = now();
    double end = 0;
    // One run without a first delay makes the time up to onLoopsEnd the length of the gesture
    // alone.
    c.params.firstDelay = 0ms;
    c.params.loops = 1;
    c.params.onLoopsEnd = {life, [&] { end = now(); }};
    hand.startHelp(c.params);
    wait(2s);

    EXPECT_EQ(hand.getHelpHandPosition(), c.end);
    // The out point is the start, and the in point is measured from it. In the third case out is
    // (10, 0) and the end is (-290, 400), so in is (-300, 400).
    EXPECT_EQ(hand.getHelpHandPosition(HandPoint::out), (Point{c.params.x, 0}));
    EXPECT_EQ(hand.getHelpHandPosition(HandPoint::in), c.end - Point(c.params.x, 0));
    EXPECT_NEAR(end - start, c.ms, 1);
  }
}

TEST_F(HelpHandTest, ASwipeLeavesATrailThatOnlyAMatchingStopRemoves) {
  Group& room = scene.addGroup();
  hand.startHelp({.group = room, .type = Gesture::swipe, .firstDelay = 0ms});
  wait(300ms);
  // The running gesture is a swipe, so a stop meant for taps changes nothing: the hand stays
  // visible in the room and its trail remains.
  hand.stopHelp({.stopType = Gesture::tap});
  wait(133ms);
  EXPECT_EQ(numMarks(), 7);
  EXPECT_EQ(group.alpha, 1);
  EXPECT_EQ(group.parent(), &room);

  hand.stopHelp({.reset = true});
  wait(20s);
  EXPECT_EQ(numMarks(), 0);
  EXPECT_EQ(group.alpha, 0);
  EXPECT_EQ(group.parent(), &scene);
}

TEST_F(HelpHandTest, HooksMayStopOrRestartTheHandFromInside) {
  const Callback<> never{life, [] { ADD_FAILURE() << "a stopped demonstration went on"; }};
  hand.startHelp({.loops = 1,
                  .onLoopsStart = {life, [&] { hand.stopHelp({.reset = true}); }},
                  .onLoopsEnd = never});
  wait(3s);
  EXPECT_EQ(group.alpha, 0);

  int restarts = 0;
  const HelpParams second{
      .x = 5, .firstDelay = 0ms, .loops = 1, .onLoopsEnd = {life, [&] { ++restarts; }}};
  // The hook starts a new demonstration and still returns a change for the old one. That change
  // must be dropped, or the hand would stand at 99 instead of 5, and the old onLoopsEnd must not
  // run.
  hand.startHelp({.onLoop = {life,
                             [&](int) {
                               hand.startHelp(second);
                               return HelpChange{.x = 99};
                             }},
                  .onLoopsEnd = never});
  wait(30s);
  EXPECT_EQ(restarts, 1);
  EXPECT_EQ(hand.getHelpHandPosition().x, 5);
}

TEST_F(HelpHandTest, ComesBackAfterTheGroupThatShowedItIsRemoved) {
  Group& sport = scene.addGroup();
  hand.startHelp({.group = sport, .type = Gesture::swipe, .firstDelay = 0ms});
  step(3);
  sport.remove();
  wait(12s);
  EXPECT_FALSE(scene.find("helpHand"));

  hand.startHelp({.firstDelay = 0ms});
  wait(200ms);
  // Looked up by name again, because the fixture's group was bound to the hand that left with the
  // sport.
  EXPECT_TRUE(scene.find("helpHand")->shown());
}

}  // namespace
}  // namespace jumblix

/*
 * Pins down the numbers behind the moving sports: camera, tapping, gait and cadence, pedalling,
 * obstacles and trampoline. Apart from the camera and the tap history, the tests call functions
 * that get their whole state as arguments, so the present gait or cadence is passed in each time.
 * The camera needs the fixture, because once it tracks it moves with the frames that step() runs.
 */
#include <gmock/gmock.h>

#include "sports/moving/course/camera_view.hpp"
#include "sports/moving/obstacles/obstacle_config.hpp"
#include "sports/moving/races/bicycle.hpp"
#include "sports/moving/races/pace.hpp"
#include "sports/moving/races/tap_history.hpp"
#include "sports/moving/trampoline/jumper.hpp"
#include "support/foundation_test.hpp"

namespace jumblix::sports {
namespace {

using testing::ElementsAre;

using CameraTest = FoundationTest;

TEST_F(CameraTest, GlidesOneStepAFrameWithinItsBounds) {
  auto& camera = root.add<CameraView>(2);
  camera.setParallax(std::array{Point{1, 1}, Point{0.5, 0}, Point{9, 9}});
  camera.setBounds({.xMax = 2324, .yMin = 700, .yMax = 700});
  camera.toPoint({1024, 0});
  // The bounds hold y at 700 although 0 was asked for, and 768 - 700 = 68.
  EXPECT_EQ(camera.layer(1)->position(), (Point{0, 68}));
  EXPECT_EQ(camera.layer(1), &camera.child(2)) << "layer 1 is in front";
  EXPECT_FALSE(camera.layer(3));

  camera.snapWhenFocused = false;
  camera.damping = 13;
  camera.track();
  camera.toPoint({9000, 0});
  step();
  // 9000 is cut to the bound 2324, which is 1300 from 1024. One frame covers a thirteenth, 100,
  // and layer 2 moves by half of that.
  EXPECT_NEAR(camera.layer(1)->x, -100, 1e-9);
  EXPECT_NEAR(camera.layer(2)->x, -50, 1e-9);
  EXPECT_EQ(camera.layer(2)->y, 0);

  camera.cancel();
  step();
  EXPECT_NEAR(camera.layer(1)->x, -100, 1e-9);
}

// The average runs from the oldest of five taps to now: (3000 - 1000) / 5 = 400 and (3600 - 1000)
// / 5 = 520. More than 600 ms after the last tap there is none. Pruning at 3100 drops the tap at
// 1000, which leaves (3300 - 1500) / 4 = 450.
TEST(TapHistory, AveragesTheLastFiveTapsUntilTheyStopOrGrowOld) {
  TapHistory taps;
  EXPECT_FALSE(taps.averageInterval(0ms));
  for (int tap = 0; tap < 7; ++tap) taps.add(tap * 500ms);
  EXPECT_EQ(taps.averageInterval(3000ms), 400ms);
  EXPECT_EQ(taps.averageInterval(3600ms), 520ms);
  EXPECT_FALSE(taps.averageInterval(3601ms));
  taps.prune(3100ms);
  EXPECT_EQ(taps.averageInterval(3300ms), 450ms);
}

// At exactly 300 ms the present gait is kept, so the same tapping gives 50 or 60. Speed stops at
// 80: carried on from 60 at 300 ms and 70 at 225 ms, it would pass 93 at 50 ms.
TEST(Pace, TheRunnerChangesGaitAround300Milliseconds) {
  using enum Gait;
  struct Case {
    Millis interval;
    Gait gait;
    Gait wanted;
    double speed;
  };
  for (const auto& [interval, gait, wanted, speed] : {Case{600ms, normal, normal, 30},
                                                      {300ms, normal, normal, 50},
                                                      {300ms, fast, fast, 60},
                                                      {225ms, normal, fast, 70},
                                                      {50ms, fast, fast, 80},
                                                      {450ms, fast, normal, 40}}) {
    const Pace pace = paceFor(interval, gait).value();
    EXPECT_EQ(pace.gait, wanted) << interval.count();
    EXPECT_NEAR(pace.runSpeed, speed, 1e-9) << interval.count();
  }
  EXPECT_FALSE(paceFor(601ms, normal));
}

TEST(Pace, TheCadenceClimbsInStepsAndDropsAtOnce) {
  std::vector<double> targets{0};
  while (targets.size() < 8) targets.push_back(targetCadenceFor(140ms, targets.back()));
  // The first step from rest is 25 and later ones are 30, until the last is cut from 205 to 180.
  EXPECT_THAT(targets, ElementsAre(0, 25, 55, 85, 115, 145, 175, 180));
  EXPECT_EQ(targetCadenceFor(375ms, 100), 100) << "102.5 rounds down";
  EXPECT_EQ(targetCadenceFor(700ms, 0), 25);
  EXPECT_EQ(targetCadenceFor(700ms, 180), 0);
  EXPECT_EQ(targetCadenceFor(std::nullopt, 180), 0);
}

TEST(Bicycle, LegsAreInterpolatedRoundTheCrankWithTheRidersCorrections) {
  BikePosture own;
  EXPECT_EQ(pedallingPose(own, Limb::right, 22.5).whole, -37);
  EXPECT_EQ(pedallingPose(own, Limb::right, -1).whole, -36);
  EXPECT_EQ(pedallingPose(own, Limb::left, 180).bot, 113);
  own.legRRots[0] = -30;
  EXPECT_EQ(pedallingPose(own, Limb::right, 350).whole, -35);
}

// Positions are gaps added up: 4000, then 4000 + 5200 = 9200. With the demonstration, two
// obstacles at 3000 and 7100 come first and the course is counted from the second: 7100 + 4000 =
// 11100, then 16300.
TEST(Obstacles, TheDemonstrationPushesTheCourseBack) {
  const ObstacleGaps gaps{.obstaclePos = {4000, 5200}};
  const ObstaclePlaces plain = placeObstacles(gaps, true);
  EXPECT_THAT(plain.obstacleX, ElementsAre(4000, 9200));
  EXPECT_EQ(plain.startLineX, 0);

  const ObstaclePlaces shown = placeObstacles(gaps, false);
  EXPECT_THAT(shown.obstacleX, ElementsAre(3000, 7100, 11100, 16300));
  EXPECT_EQ(shown.startLineX, 8600);
  EXPECT_EQ(shown.finishLineX, 18300);
}

// For an early rider the last number decides, and 300 is enough; for a late one the third does,
// and -1 is enough. On foot even 900 does not save an early jump.
TEST(Obstacles, AnEarlyRiderIsSafeOnlyWhileHighInTheAir) {
  const ObstacleConfig board{};
  EXPECT_TRUE(hitsObstacle(board, JumpTiming::tooEarly, -500, 299));
  EXPECT_FALSE(hitsObstacle(board, JumpTiming::tooEarly, 0, 300));
  EXPECT_TRUE(hitsObstacle(board, JumpTiming::tooLate, 299, 900));
  EXPECT_FALSE(hitsObstacle(board, JumpTiming::tooLate, -1, 0));
  EXPECT_TRUE(hitsObstacle({.onFoot = true}, JumpTiming::tooEarly, -299, 900));
}

TEST(Trampoline, ATapIsStrongestAtTheBottomOfAFastFall) {
  EXPECT_NEAR(impulseFor(-40, 0), 2.92, 1e-9);
  EXPECT_NEAR(impulseFor(0, 2000), 7.3, 1e-9);
  EXPECT_NEAR(impulseFor(139, 1500), 2.53, 0.01);
}

}  // namespace
}  // namespace jumblix::sports

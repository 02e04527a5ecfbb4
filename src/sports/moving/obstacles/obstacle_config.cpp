/*
 * Turns the gaps between obstacles into places on the road, and judges by distance whether a jump
 * is good and whether a bad one ends in a collision.
 */
#include "sports/moving/obstacles/obstacle_config.hpp"

#include <cmath>

namespace jumblix::sports {
namespace {

// A rider who has jumped too early comes down on the obstacle within this box.
constexpr double landsBefore = 300;
constexpr double landsAfter = 540;
constexpr double safeLift = 300;

}  // namespace

ObstaclePlaces placeObstacles(const ObstacleGaps& gaps, bool skipDemo) {
  ObstaclePlaces places;
  double x = 0;
  if (!skipDemo) {
    // Gaps of 3000 and 4100 put obstacles at 3000 and 7100 and, with 1500 more, the start line at
    // 8600.
    for (const double gap : gaps.obstaclePosDemo) places.obstacleX.push_back(x += gap);
    places.numDemo = places.obstacleX.size();
    places.startLineX = x + gaps.lastObstacleDemoToStartLine;
  }
  // Counts on from the last obstacle, not from the start line: after 7100 a gap of 5800 leads to
  // 12900.
  for (const double gap : gaps.obstaclePos) places.obstacleX.push_back(x += gap);
  places.finishLineX = x + gaps.lastObstacleToFinishLine;
  return places;
}

JumpTiming timingOf(const JumpRules& rules, double distance) {
  if (distance < rules.validJumpMin) return JumpTiming::tooLate;
  return distance > rules.validJumpMax ? JumpTiming::tooEarly : JumpTiming::good;
}

bool hitsObstacle(const ObstacleConfig& config, JumpTiming timing, double distance, double lift) {
  const double range = config.jumps.obstacleRange;
  if (config.onFoot) return distance != 0 && std::abs(distance) < range;
  if (timing == JumpTiming::tooLate) return distance > 0 && distance < range;
  // A rider who is 200 past the obstacle still hits it when less than 300 up.
  return distance < landsBefore && distance > -landsAfter && lift < safeLift;
}

}  // namespace jumblix::sports

#pragma once

#include <string>
#include <vector>

#include "foundation/sounds/sound_table.hpp"
#include "rig/actions/motion.hpp"
#include "sports/kit/sport_kit.hpp"
#include "sports/moving/course/course.hpp"

namespace jumblix::sports {

/// Each distance is from the obstacle before, or from x = 0.
struct ObstacleGaps {
  std::vector<double> obstaclePos;
  std::vector<double> obstaclePosDemo{3000, 4100};
  double lastObstacleDemoToStartLine = 1500;
  double lastObstacleToFinishLine = 2000;
};

/// Where the gaps put things.
struct ObstaclePlaces {
  std::vector<double> obstacleX;  ///< Those of the demonstration come first.
  std::size_t numDemo = 0;
  double startLineX = 0;
  double finishLineX = 0;
};

ObstaclePlaces placeObstacles(const ObstacleGaps& gaps, bool skipDemo);

/// All are distances from the character to the obstacle ahead.
struct JumpRules {
  double validJumpMin = 640;
  double validJumpMax = 1050;
  double optJumpDistRatio = 0.26;  ///< How far into that window the demonstration jumps.
  double distToTrip = 300;         ///< For one who does not jump at all.
  double obstacleRange = 300;      ///< For one who jumps too late.
};

enum class JumpTiming { tooEarly, good, tooLate };

JumpTiming timingOf(const JumpRules& rules, double distance);

struct ObstacleMotions {
  Motion run;
  Motion roll = nullptr;  ///< A push-off, with which every run begins.
  Motion jump;
  Motion trip;
  Motion tripThrough = nullptr;  ///< In place of the trip, for one who has not jumped.
  Motion stop;
  std::vector<std::string_view> runningClips;  ///< From which a jump is possible.
  std::optional<double> jumpSpeed;
  std::optional<double> tripStep;
};

struct ObstacleSounds {
  std::string dir;
  std::vector<SoundDef> files;  ///< Among them "land", and what the trip asks for.
  std::string loop;
  std::vector<std::string> jumps;  ///< They take turns.
  int landFrame = 0;
};

/// What makes one obstacle sport differ from another, as far as the engine cares.
struct ObstacleConfig {
  /// A runner has strides to finish and stops after the line. The others glide on.
  bool onFoot = false;
  CourseLayout layout;  ///< Its two lines follow from the gaps.
  ObstacleGaps gaps;
  JumpRules jumps;
  double runSpeed = 0;
  double speedAfterTrip = 0.4;  ///< A share of runSpeed.
  ObstacleMotions motions;
  ObstacleSounds sounds;
  double cameraOffsetOnStill = 200;
  double cameraOffsetOnRun = 1000;
  double cameraOffsetY = 0;
  DemoParams demoParams;
  WhistlePlace whistle{.sc = 0.77, .y = -330};
};

/// Whether a jump that was not good hits the obstacle now. `lift` is the height above the ground.
bool hitsObstacle(const ObstacleConfig& config, JumpTiming timing, double distance, double lift);

}  // namespace jumblix::sports

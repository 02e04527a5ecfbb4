#pragma once

#include <memory>

#include "foundation/maths/random_table.hpp"
#include "sports/moving/obstacles/course_speed.hpp"
#include "sports/moving/obstacles/obstacle.hpp"
#include "sports/moving/obstacles/obstacle_config.hpp"

namespace jumblix::sports {

enum class RiderMotion { run, jump, trip, stop };

/// The character on an obstacle course. It runs, jumps and trips, and each motion leads back into
/// the run. Whether a jump clears is settled when it starts.
class ObstacleRider {
public:
  /// Both outlast it.
  ObstacleRider(Course& course, const ObstacleConfig& config);

  Callback<void(RiderMotion)> onMotion;  ///< It has just started.
  Callback<> onDemoEnd;                  ///< The last jump of the demonstration has landed.

  /// In the order of the course.
  void addObstacle(std::unique_ptr<Obstacle> obstacle, bool forDemo);
  int tripCount() const { return tally_.tripCount; }

  void reset();
  void runDemo() { startRun(RunReason::startDemo); }
  void hideDemoObstacles();
  /// Takes the first pose of the run motion, without moving off. Without a demonstration before it,
  /// it gets there almost at once.
  void poseStill(bool afterDemo, const Callback<>& then);
  void go();
  void stopRun();
  void stopLoopSounds() { sounds_.stopSound(config_.sounds.loop); }

  void onJumpInput();
  /// Every frame of the demonstration and of the play.
  void checkObstacle();

private:
  enum class RunReason { startDemo, startSport, jumpEnd, goodJumpEnd, tripEnd };
  enum class TripReason { running, jumping };

  struct Tally {
    std::size_t nextObstacleIndex = 0;
    int tripCount = 0;
    int tripsSinceClear = 0;
  };

  bool isRunning() const;
  /// Nothing after the last one.
  std::optional<double> distanceToNext() const;

  void startRun(RunReason reason);
  void runLoop(RunReason reason);
  void pushOff(RunReason reason);

  void jump();
  void watchClearJump(CurAnim& anim, Obstacle& obstacle);
  void watchBadJump(CurAnim& anim, JumpTiming timing);
  void onJumpEnd(bool good, bool showedEffort);
  void startTrip(TripReason reason);
  void showSwipe();

  DistanceSportFuncs moodFuncs();
  void showEffort();
  void showMood(Expr expr, Millis del = 1ms);

  Course& course_;
  const ObstacleConfig& config_;
  CharView& view_ = course_.view();
  Random& random_;
  Lifetime life_;
  CourseSpeed speed_{view_, config_.runSpeed};
  SoundTable sounds_{course_.services(), config_.sounds.dir, config_.sounds.files};
  ActionSounds actionSounds_;
  RandomTable<std::string> jumpSounds_;
  DistanceSportFuncs funcs_ = moodFuncs();
  std::vector<std::unique_ptr<Obstacle>> obstacles_;
  std::size_t numDemoObstacles_ = 0;
  Tally tally_;
};

}  // namespace jumblix::sports

#pragma once

#include <functional>

#include "sports/moving/obstacles/obstacle_rider.hpp"

namespace jumblix::sports {

/// The engine of the four sports in which a swipe jumps over an obstacle, and the trips cost the
/// stars. A sport's constructor equips the character, builds the scenery and ends with
/// setObstacles.
class ObstacleSport : public SportModule {
public:
  void start(bool firstTime) override;
  void prepareToStart(bool demoInterrupted) final;
  PerformanceText& getPerformanceText() final { return course_.timeText(); }

protected:
  ObstacleSport(const SportParams& params, ObstacleConfig config);

  /// `create` makes the one at that x, in the character's group.
  void setObstacles(const std::function<std::unique_ptr<Obstacle>(double x)>& create);

  /// Where the character's feet are.
  virtual double charYAt(double x) const = 0;
  /// Drops whatever pose the character has, at a start.
  virtual void resetPose() = 0;
  /// The pose in which it waits for "GO".
  virtual void stand(bool afterDemo) = 0;
  /// At the end of every frame.
  virtual void customEF() {}

  const ObstacleConfig config_;
  const ObstaclePlaces places_;
  Course course_;
  CharView& view_ = course_.view();
  ObstacleRider rider_{course_, config_};
  Lifetime life_;

private:
  CourseLayout layout() const;
  void onAfterHideDemo();
  void onFinishCountDown();
  void onCourseFrame();
  void playFrame();
  void watchTheRoad();

  FrameListener frameListener_;
};

}  // namespace jumblix::sports

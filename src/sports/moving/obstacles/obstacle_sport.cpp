/*
 * Takes an obstacle sport through demonstration, countdown, play and finish. A start resets the
 * course and the rider, then either runs the demonstration or goes straight to prepareToStart,
 * whose callbacks lead on to the play. One step per frame checks the obstacles and then updates
 * height, camera and scenery. The course knows the phase, while the rider counts the trips that
 * become stars at the finish line.
 */
#include "sports/moving/obstacles/obstacle_sport.hpp"

#include "foundation/services.hpp"
#include "sports/kit/obj_list.hpp"
#include "sports/kit/rating.hpp"
#include "sports/moving/frame_step.hpp"

namespace jumblix::sports {
namespace {

StarThresholds starCoefficients(const ObstacleGaps& gaps) {
  const auto obstacles = static_cast<double>(gaps.obstaclePos.size());
  // Twelve obstacles give thresholds of 8, 3 and 1.5 trips.
  return {obstacles * 2 / 3, obstacles / 4, obstacles / 8};
}

}  // namespace

// layout() reads config_ and places_, so both must stay declared before course_.
ObstacleSport::ObstacleSport(const SportParams& params, ObstacleConfig config)
    : config_(std::move(config)),
      places_(placeObstacles(config_.gaps, params.skipDemo)),
      course_(params, layout()),
      frameListener_(params.services.frames) {
  rider_.onDemoEnd = {life_, [this] { prepareToStart(false); }};
  watchTheRoad();
}

CourseLayout ObstacleSport::layout() const {
  CourseLayout layout = config_.layout;
  layout.startLineX = places_.startLineX;
  layout.finishLineX = places_.finishLineX;
  return layout;
}

void ObstacleSport::setObstacles(const std::function<std::unique_ptr<Obstacle>(double)>& create) {
  view_.toFront();
  for (const double x : places_.obstacleX) {
    std::unique_ptr<Obstacle> obstacle = create(x);
    // Without a demonstration the start line is at 0, so obstacles with positive gaps all belong
    // to the play.
    const bool forDemo = x < places_.startLineX;
    setVisibleOnDemo(obstacle->node(), forDemo);
    rider_.addObstacle(std::move(obstacle), forDemo);
  }
  course_.listObjectsForDemo();
}

void ObstacleSport::start(bool firstTime) {
  resetPose();
  course_.reset(firstTime);
  view_.y = charYAt(view_.x);
  rider_.reset();
  course_.lookAhead({.x = config_.cameraOffsetOnStill, .y = config_.cameraOffsetY});
  // Comes after lookAhead, so that the camera jumps to the new offset.
  course_.jumpCamera();

  if (course_.params().skipDemo) {
    prepareToStart(false);
  } else {
    course_.params().SPC.onStartDemo(course_.group(), config_.demoParams);
    course_.startDemo();
    rider_.runDemo();
  }
  stepAfterClips(frameListener_, life_, [this] { onCourseFrame(); });
}

void ObstacleSport::prepareToStart(bool demoInterrupted) {
  course_.endDemo();
  // After a demonstration the character is still moving and first comes to a stop. Its waiting
  // pose follows in onAfterHideDemo.
  course_.params().skipDemo ? stand(false) : rider_.stopRun();
  course_.params().SPC.prepareToStart(
      course_.group(),
      {.whistle = config_.whistle,
       .demoInterrupted = demoInterrupted,
       .onAfterHideDemo = {life_, [this](bool /*interrupted*/) { onAfterHideDemo(); }},
       .onFinishCountDown = {life_, [this] { onFinishCountDown(); }}});
}

void ObstacleSport::onAfterHideDemo() {
  stand(true);
  course_.moveToStart();
  course_.timeText().clearFlash();
  rider_.hideDemoObstacles();
}

void ObstacleSport::onFinishCountDown() {
  course_.go({life_, [this] { rider_.onJumpInput(); }});
  rider_.go();
  watchTheRoad();
}

void ObstacleSport::onCourseFrame() {
  if (course_.playing()) {
    playFrame();
  } else if (course_.inDemo()) {
    rider_.checkObstacle();
  }
  // Set before the camera follows, so that the camera works with this frame's height. Once the
  // course is finished the camera no longer follows.
  view_.y = charYAt(view_.x);
  if (!course_.finished()) course_.followCharacter();
  course_.strips().update();
  customEF();
}

void ObstacleSport::playFrame() {
  course_.showTime();
  if (course_.atFinishLine()) {
    // The frame that reaches the line checks no obstacle, so the trip count passed on is final for
    // the stars.
    rider_.stopLoopSounds();
    course_.finish(calculateStars(starCoefficients(config_.gaps), rider_.tripCount()));
  } else {
    rider_.checkObstacle();
  }
  course_.timeText().step();
  course_.loseWeightIfDue();
}

void ObstacleSport::watchTheRoad() {
  lookWhileRunning(view_, {life_, [] { return true; }});
}

}  // namespace jumblix::sports

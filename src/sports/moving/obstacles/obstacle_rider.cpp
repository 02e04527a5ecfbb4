/*
 * Drives the character over the obstacles and keeps the tally of trips. From the run, a swipe or
 * checkObstacle starts a jump or a trip, and the end of that motion leads back to startRun. All of
 * them share nextObstacleIndex: a good jump moves it on at take-off, a trip when the obstacle
 * falls, and onJumpEnd when a bad jump has passed over without a hit. Frame events in the clips
 * deliver the verdicts, so the tally changes some frames after the motion has started.
 */
#include "sports/moving/obstacles/obstacle_rider.hpp"

#include <cmath>

#include "foundation/maths/lists.hpp"
#include "foundation/services.hpp"
#include "rig/actions/idle.hpp"
#include "shell/help_hand.hpp"

namespace jumblix::sports {
namespace {

constexpr double passedBy = 50;  // An obstacle that is farther behind does no more harm.
constexpr int tripsUntilHelp = 2;
constexpr int verdictFrame = 8;
constexpr int overObstacleFrame = 13;
constexpr int runnerLandedFrame = 25;
constexpr std::array runnerStopFrames{9, 20};
constexpr Millis quickPose = 30ms;

}  // namespace

// The other members are initialised in the class, in the order of their declaration. moodFuncs
// needs course_ and life_, and actionSounds_ needs sounds_, so those must stay declared before
// their users.
ObstacleRider::ObstacleRider(Course& course, const ObstacleConfig& config)
    : course_(course),
      config_(config),
      random_(course.services().random),
      actionSounds_(course.services(), life_, sounds_),
      jumpSounds_(course.services(), config.sounds.jumps) {}

// Those of the demonstration must be added first, because their number also serves as the index of
// the first obstacle of the play.
void ObstacleRider::addObstacle(std::unique_ptr<Obstacle> obstacle, bool forDemo) {
  obstacles_.push_back(std::move(obstacle));
  if (forDemo) ++numDemoObstacles_;
}

void ObstacleRider::reset() {
  tally_ = {};
  speed_.set();
  stopLoopSounds();
  for (const auto& obstacle : obstacles_) obstacle->reset();
}

void ObstacleRider::hideDemoObstacles() {
  // Set outright rather than counted up, since the demonstration may have been interrupted before
  // its last obstacle.
  tally_.nextObstacleIndex = numDemoObstacles_;
  for (std::size_t i = 0; i < numDemoObstacles_; ++i) obstacles_[i]->onAfterHideDemo();
}

void ObstacleRider::poseStill(bool afterDemo, const Callback<>& then) {
  speed_.set(0);
  const std::optional<Millis> transDur = afterDemo ? std::nullopt : std::optional(quickPose);
  config_.motions.run(view_, {.startFr = 1, .endFr = 1, .transDur = transDur, .onComplete = then});
}

void ObstacleRider::go() {
  speed_.set();
  startRun(RunReason::startSport);
  doExprOnDistanceSports(view_, funcs_, {.reason = MoodReason::startSport});
}

// Goes by the clip that is playing. During a jump or a trip this is false, which keeps a second
// swipe or a second trip from starting in the middle of the motion.
bool ObstacleRider::isRunning() const {
  return existsInTable(config_.motions.runningClips, view_.getAnimId());
}

// Positive while the obstacle is ahead and negative once the character has passed it. It measures
// to the obstacle's original place, so a fall does not change it.
std::optional<double> ObstacleRider::distanceToNext() const {
  if (tally_.nextObstacleIndex >= obstacles_.size()) return std::nullopt;
  return obstacles_[tally_.nextObstacleIndex]->place().x - view_.x;
}

void ObstacleRider::startRun(RunReason reason) {
  course_.lookAhead({.x = config_.cameraOffsetOnRun});
  // After a jump that was not good there is no push-off, so the rider rolls on without the extra
  // speed.
  const bool pushes = config_.motions.roll && !course_.inDemo() && reason != RunReason::jumpEnd;
  pushes ? pushOff(reason) : runLoop(reason);

  // The loop may still be sounding, for a trip does not stop it, and must not be started twice.
  if (course_.playing() && !sounds_.isSoundPlaying(config_.sounds.loop)) {
    sounds_.playSound(config_.sounds.loop, {.loops = endlessLoops});
  }
  onMotion(RiderMotion::run);
}

void ObstacleRider::runLoop(RunReason reason) {
  if (!config_.onFoot) return config_.motions.run(view_, {.loops = endlessLoops});

  // A runner can stop at two frames within the stride and at its end, so the stop comes soon after
  // the finish line but not in any odd pose.
  const Callback<> stopCheck{life_, [this] {
                               if (course_.finished()) stopRun();
                             }};
  CurAnim* anim = startMotion(view_, config_.motions.run,
                              {.loops = endlessLoops,
                               .skipTransition = reason != RunReason::startSport,
                               .onCompleteLoop = stopCheck});
  if (!anim) return;
  for (const int frame : runnerStopFrames) anim->addCustomEvent(frame, stopCheck);
}

void ObstacleRider::pushOff(RunReason reason) {
  config_.motions.roll(view_, {.onComplete = {life_, [this, reason] { runLoop(reason); }}});
  // The speed after the trip is kept as the base of the kick. In the other cases it first drops to
  // 0.5 and then rises through 0.75 and 1.125 to about 1.69, the first value past 1.3.
  if (reason == RunReason::tripEnd) return speed_.pushOff(1);

  speed_.set(0.5);
  speed_.pushOff(1.3);
}

void ObstacleRider::stopRun() {
  course_.lookAhead({.x = config_.cameraOffsetOnStill});
  const auto rest = [this] {
    if (config_.onFoot) fs_idle(view_, {.transDur = 300ms});
  };
  config_.motions.stop(view_, {.onComplete = {life_, rest}});
  onMotion(RiderMotion::stop);
  stopLoopSounds();
}

void ObstacleRider::onJumpInput() {
  if (course_.playing() && isRunning()) jump();
}

void ObstacleRider::checkObstacle() {
  const std::optional<double> distance = distanceToNext();
  // Also gives up on an obstacle 50 or more behind, so that one left over from a jump cannot cause
  // a trip.
  if (!distance || *distance <= -passedBy || !isRunning()) return;

  const JumpRules& rules = config_.jumps;
  if (course_.inDemo()) {
    // With the default rules this is 1050 - 0.26 * 410 = 943.4, so the demonstration jumps in the
    // first frame at that distance or nearer.
    if (*distance > std::lerp(rules.validJumpMax, rules.validJumpMin, rules.optJumpDistRatio))
      return;
    showSwipe();
    jump();
  } else if (*distance < rules.distToTrip) {
    // Whoever is still running this close has not jumped in time. This comes before the hint,
    // which belongs to the window farther out.
    startTrip(TripReason::running);
  } else if (timingOf(rules, *distance) == JumpTiming::good &&
             tally_.tripsSinceClear == tripsUntilHelp) {
    showSwipe();
    // Cleared at once, or the hint would start again in each frame that the obstacle stays within
    // the window.
    tally_.tripsSinceClear = 0;
  }
}

void ObstacleRider::jump() {
  // Ends a ramp that is under way, so that the jump begins at exactly the course speed.
  speed_.set();
  stopLoopSounds();
  const bool showsEffort = random_.upTo(10) <= 6;
  if (showsEffort) showEffort();

  const std::optional<double> distance = distanceToNext();
  const JumpTiming timing =
      distance && !course_.inDemo() ? timingOf(config_.jumps, *distance) : JumpTiming::good;
  // Beyond the last obstacle the timing counts as good but there is nothing to clear, so neither
  // watcher is set and no reward follows.
  const bool good = distance && timing == JumpTiming::good;
  CurAnim* anim = startMotion(
      view_, config_.motions.jump,
      {.tooLate = timing == JumpTiming::tooLate,
       .willProbablyTrip = timing != JumpTiming::good,
       .moveSpeed = config_.motions.jumpSpeed,
       .onComplete = {life_, [this, good, showsEffort] { onJumpEnd(good, showsEffort); }}});
  if (!anim) return;

  onMotion(RiderMotion::jump);
  // The index moves on now, so from here distanceToNext measures to the obstacle after the one
  // being cleared.
  if (good) watchClearJump(*anim, *obstacles_[tally_.nextObstacleIndex++]);
  if (timing != JumpTiming::good) watchBadJump(*anim, timing);
  if (course_.inDemo()) return;

  if (!jumpSounds_.empty()) sounds_.playSound(jumpSounds_.giveRandomValue());
  anim->addCustomEvent(config_.sounds.landFrame, {life_, [this] { sounds_.playSound("land"); }});
}

void ObstacleRider::watchClearJump(CurAnim& anim, Obstacle& obstacle) {
  // The upper bound keeps the range from being empty: a clip that starts at frame 16 gets its
  // event there, not at 13.
  anim.addCustomEvents(anim.startFr, std::max(anim.startFr, overObstacleFrame),
                       {life_, [&obstacle] { obstacle.bringToBack(); }});
  anim.addCustomEvent(verdictFrame, {life_, [this] {
                                       course_.timeText().flash(TextColor::green);
                                       tally_.tripsSinceClear = 0;
                                     }});
}

// The index has not moved yet, so the distance is still to the obstacle that was misjudged. The y
// axis points down, hence the minus sign that makes a height of it.
void ObstacleRider::watchBadJump(CurAnim& anim, JumpTiming timing) {
  const auto tripTest = [this, timing] {
    const std::optional<double> distance = distanceToNext();
    if (distance && hitsObstacle(config_, timing, *distance, -view_.parts.inside->y)) {
      startTrip(TripReason::jumping);
    }
  };
  anim.addCustomEvents(anim.startFr, config_.onFoot ? runnerLandedFrame : anim.lastFrame(),
                       {life_, tripTest});
}

void ObstacleRider::onJumpEnd(bool good, bool showedEffort) {
  // A bad jump can sail over without a hit. Its obstacle is then behind and has to be skipped
  // here, or later jumps would be judged against it. With no obstacle left, the 0 leaves the index
  // alone.
  if (distanceToNext().value_or(0) < 0) {
    mOut(course_.services(), "Safety check activated in function jump");
    ++tally_.nextObstacleIndex;
  }
  if (course_.inDemo() && tally_.nextObstacleIndex >= numDemoObstacles_) return onDemoEnd();

  if (good) {
    if (!showedEffort && random_.oneIn(2)) showMood(Expr::excited);
    // Where there is a roll, the push-off in startRun provides the extra speed instead.
    if (!config_.motions.roll) speed_.boost();
  }
  startRun(good ? RunReason::goodJumpEnd : RunReason::jumpEnd);
}

void ObstacleRider::startTrip(TripReason reason) {
  const ObstacleMotions& motions = config_.motions;
  const bool through = reason == TripReason::running && motions.tripThrough;
  showMood(Expr::tired, 200ms);
  speed_.set(config_.speedAfterTrip);
  // With a roll the low speed lasts until the trip ends, and pushOff then builds on it.
  if (!motions.roll) speed_.recover();

  CurAnim* anim = startMotion(view_, through ? motions.tripThrough : motions.trip,
                              {.moveStep = motions.tripStep,
                               .sounds = actionSounds_,
                               .onComplete = {life_, [this] { startRun(RunReason::tripEnd); }}});
  onMotion(RiderMotion::trip);
  // Needs an obstacle ahead, which both callers have made sure of through distanceToNext.
  obstacles_[tally_.nextObstacleIndex++]->fall();
  if (!anim) return;

  // The trip counts towards the stars from this frame on, together with the red flash.
  anim->addCustomEvent(verdictFrame, {life_, [this] {
                                        course_.timeText().flash(TextColor::red);
                                        ++tally_.tripsSinceClear;
                                        ++tally_.tripCount;
                                      }});
}

void ObstacleRider::showSwipe() {
  course_.params().helpHand.startHelp({.x = halfW + 550,
                                       .y = halfH + 300,
                                       .group = course_.group(),
                                       .type = Gesture::swipe,
                                       .subType = SwipeDirection::up,
                                       .firstDelay = 0ms,
                                       .loops = 1});
}

// Takes the course's functions and replaces those that depend on the rider's own motion.
DistanceSportFuncs ObstacleRider::moodFuncs() {
  const auto goesFasterThan = [this](double ratio) {
    // A ratio of 0 stands for the speed after a trip and 1 for the boost: with 0.4 and 1.6, a
    // ratio of 0.5 asks for more than the course speed.
    return isRunning() &&
           speed_.share() > std::lerp(config_.speedAfterTrip, CourseSpeed::boosted, ratio);
  };
  const auto customIdle = [this] {
    const bool breathes = course_.playing() && !config_.onFoot && random_.oneIn(2);
    return breathes ? std::optional(Expr::breatheOut) : std::nullopt;
  };
  DistanceSportFuncs funcs = course_.moodFuncs();
  funcs.charHasStopped = {life_, [] { return false; }};
  funcs.charGoesFasterThan = {life_, goesFasterThan};
  funcs.getCustomIdle = {life_, customIdle};
  return funcs;
}

void ObstacleRider::showEffort() {
  if (funcs_.charIsAfterDist(0.6) && random_.oneIn(3)) {
    showMood(Expr::pressure);
  } else if (random_.upTo(8) > 3) {
    showMood(random_.oneIn(view_.charID == CharID::char2 ? 2 : 3) ? Expr::excited : Expr::jump);
  } else if (!random_.oneIn(3)) {
    showMood(Expr::breatheOut);
  }
}

void ObstacleRider::showMood(Expr expr, Millis del) {
  doExprOnDistanceSports(view_, funcs_, {.expr = expr, .del = del, .useOriginal = true});
}

}  // namespace jumblix::sports

/*
 * Makes skiing and snowboarding out of one SnowSport class, with a SnowDiscipline holding what
 * differs between them. snowConfig() turns that into the configuration for ObstacleSport; the
 * constructor then puts on the gear, builds the slope and sets out the snowballs. From then on the
 * rider's motions drive the snow spray through sprayFor(), and getYAtX() ties the heights of the
 * character, the snowballs and the camera limit to the same slope.
 */
#include "foundation/services.hpp"
#include "rig/actions/boards.hpp"
#include "sports/folders.hpp"
#include "sports/kit/obj_list.hpp"
#include "sports/moving/moving_sports.hpp"
#include "sports/moving/obstacles/obstacle_sport.hpp"
#include "sports/moving/obstacles/snow_gear.hpp"
#include "sports/moving/obstacles/snow_slope.hpp"

namespace jumblix::sports {
namespace {

// How far the character's y lies below the slope line: at x = 1000 that is about 268 + 150 = 418.
constexpr double floorFromRoadTop = 150;

/// What makes skiing differ from the snowboard.
struct SnowDiscipline {
  Posture charSide;
  double charScale;
  // Distances, not places on the course: the values go down as well as up.
  std::vector<double> obstaclePos;
  double validJumpMin;
  double validJumpMax;
  ObstacleMotions motions;
  int landFrame;
  int sprayFramesBeforeEnd;  ///< Of a jump.
  // The SnowGear method that dresses the rider, called once by the constructor of SnowSport.
  void (SnowGear::*putOn)();
};

ObstacleConfig snowConfig(const SportParams& params, const SnowDiscipline& own) {
  const ObstacleGaps gaps{.obstaclePos = own.obstaclePos,
                          .obstaclePosDemo = {3000, 3500},
                          .lastObstacleDemoToStartLine = 2000};
  // The camera limit depends on the finish line, and the course doesn't exist yet, so the
  // obstacles are placed here just to learn where it falls. The same gaps go into the
  // configuration below, which keeps the two in step.
  const double endOfRoad = placeObstacles(gaps, params.skipDemo).finishLineX +
                           finishLineToEndRoad(params.services.screen.screenW);
  // The slope only goes down, so its height at the end of the road is the lowest that the camera
  // needs. With the finish line at 50000 and a screen width of 1000 the road ends at 51500, which
  // gives about 13800.
  return {.layout = {.charSide = own.charSide,
                     .charScale = own.charScale,
                     .parallax = snowParallax,
                     .mainVL = snowMainLayer,
                     .cameraYMax = getYAtX(endOfRoad)},
          .gaps = gaps,
          .jumps = {.validJumpMin = own.validJumpMin,
                    .validJumpMax = own.validJumpMax,
                    .optJumpDistRatio = 0.5,
                    .distToTrip = 450,
                    .obstacleRange = 180},
          .runSpeed = 28,
          .motions = own.motions,
          .sounds = {.dir = sportsSoundsDir,
                     .files = {{"hit1", "hit1.mp3"},
                               {"hit2", "hit2.mp3"},
                               {"jump_snow", "jump_snow.mp3"},
                               {"land", "land_snow.mp3"},
                               {"ski_loop", "ski_loop.mp3"}},
                     .loop = "ski_loop",
                     .jumps = {"jump_snow"},
                     .landFrame = own.landFrame},
          .cameraOffsetOnStill = 600,
          .cameraOffsetOnRun = 800,
          .cameraOffsetY = -250,
          .demoParams = {.sc = 0.7, .x = 400, .y = 180},
          .whistle = {.sc = 0.6, .y = -490}};
}

class SnowSport final : public ObstacleSport {
public:
  SnowSport(const SportParams& params, const SnowDiscipline& own)
      : ObstacleSport(params, snowConfig(params, own)),
        sheet_(params.services, "sports/skiing/ski.png"),
        sprayFramesBeforeEnd_(own.sprayFramesBeforeEnd) {
    (gear_.*own.putOn)();
    buildSnowSlope(course_, sheet_);
    setObstacles([this](double x) { return createSnowball(course_, sheet_, x); });
    // Set after the gear is on, as sprayFor() works on emitters that putOn creates.
    rider_.onMotion = {life_, [this](RiderMotion motion) { sprayFor(motion); }};

    if (params.skipDemo) return;
    // snowSpray() is empty until putOn has run, so this can't move to the top of the constructor.
    for (const Owned<Emitter>& spray : gear_.snowSpray()) objListOf(course_.group()).add(*spray);
  }

  void start(bool firstTime) override {
    ObstacleSport::start(firstTime);
    // Comes after the base class has started, so the spray is off whatever motion that start
    // reported. The next run or trip turns it on.
    gear_.setSpraying(false);
  }

private:
  double charYAt(double x) const override { return getYAtX(x) + floorFromRoadTop; }

  void resetPose() override { view_.clips.stopAnim(); }

  void stand(bool afterDemo) override {
    if (afterDemo) resetPose();
    rider_.poseStill(afterDemo, {});
  }

  void sprayFor(RiderMotion motion) {
    // Any other motion, a jump included, turns the spray off at once.
    gear_.setSpraying(motion == RiderMotion::run || motion == RiderMotion::trip);
    if (motion != RiderMotion::jump) return;

    // Relies on the jump clip being the current one by the time the rider reports the motion.
    CurAnim& jump = *view_.curAnim();
    // Snow flies again shortly before the clip ends. With a last frame of 60, skis spray from
    // frame 52 and the snowboard from 55. The event is added to the clip in play, so each jump
    // needs its own.
    jump.addCustomEvent(jump.lastFrame() - sprayFramesBeforeEnd_,
                        {life_, [this] { gear_.setSpraying(true); }});
  }

  // Must stay above gear_, whose initialiser takes a reference to it.
  SheetInfo sheet_;
  SnowGear gear_{view_, sheet_};
  // Copied, because the SnowDiscipline is a temporary that is gone once the sport has been
  // created.
  int sprayFramesBeforeEnd_;
};

constexpr double tripStep = 17;

}  // namespace

// A side view. Its window of valid jumps, 700 to 1070, is as wide as the snowboard's but starts
// 180 sooner, and a separate motion serves for tripping through the ball.
std::unique_ptr<SportModule> createSkiing(const SportParams& params) {
  return std::make_unique<SnowSport>(
      params, SnowDiscipline{.charSide = Posture::side,
                             .charScale = 0.57,
                             .obstaclePos = {5500, 4600, 3900, 4000, 4360, 4700, 3800, 4800, 4000,
                                             3600, 4800, 3800, 4200, 3900},
                             .validJumpMin = 700,
                             .validJumpMax = 1070,
                             .motions = {.run = s_skiing_loop,
                                         .jump = s_skiing_jump,
                                         .trip = s_skiing_trip,
                                         .tripThrough = s_skiing_through_ball,
                                         .stop = s_skiing_stop,
                                         .runningClips = {"s_skiing_loop"},
                                         .tripStep = tripStep},
                             .landFrame = 30,
                             .sprayFramesBeforeEnd = 8,
                             .putOn = &SnowGear::putOnSkis});
}

// A front view at a smaller scale. It sets no tripThrough, so that motion keeps its default.
std::unique_ptr<SportModule> createSnowboard(const SportParams& params) {
  return std::make_unique<SnowSport>(
      params, SnowDiscipline{.charSide = Posture::front,
                             .charScale = 0.32,
                             .obstaclePos = {5500, 4600, 4300, 4000, 4360, 4000, 3800, 4800, 4700,
                                             3600, 4400, 4000, 4200, 3900},
                             .validJumpMin = 880,
                             .validJumpMax = 1250,
                             .motions = {.run = f_snowboard_loop,
                                         .jump = f_snowboard_jump,
                                         .trip = f_snowboard_trip,
                                         .stop = f_snowboard_stop,
                                         .runningClips = {"f_snowboard_loop"},
                                         .tripStep = tripStep},
                             .landFrame = 38,
                             .sprayFramesBeforeEnd = 5,
                             .putOn = &SnowGear::putOnBoard});
}

}  // namespace jumblix::sports

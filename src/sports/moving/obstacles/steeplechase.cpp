/*
 * Sets up the steeplechase: a flat running track with hurdles, in front of grass and a clouded
 * sky. The constructor builds from back to front, first the background, then the track, then the
 * hurdles, since the last two share the course's back group and later children are drawn over
 * earlier ones. Heights are offsets from trackTop_, which follows the top edge of the screen, so
 * track, grass, runner and hurdles shift together. The running itself is left to ObstacleSport,
 * which gets its numbers from steeplechaseConfig().
 */
#include "foundation/services.hpp"
#include "foundation/tweens/tweens.hpp"
#include "platform/display/shapes.hpp"
#include "rig/actions/idle.hpp"
#include "rig/actions/running.hpp"
#include "sports/folders.hpp"
#include "sports/moving/course/park.hpp"
#include "sports/moving/moving_sports.hpp"
#include "sports/moving/obstacles/obstacle_sport.hpp"
#include "sports/scenery/layers.hpp"
#include "sports/sheet_image.hpp"

namespace jumblix::sports {
namespace {

// From the top of the track.
constexpr double grassY = -262;
// With a top edge of -100 the track starts at 940, so the grass is at 678, the runner at 1315 and
// the foot of a hurdle at 1460.
constexpr double charY = 375;
constexpr double hurdleFootY = 520;
constexpr std::array laneLinesY{196.0, 494.0};

// The length equals the step between the pieces of the road grid in buildTrack().
constexpr Size laneLine{2800, 30};

// The three parallax entries are layers 1 to 3: the playfield, the grass at 0.7 and the clouds at
// 0.1. buildBackground() asks for them by these numbers, so a change in their order has to be made
// there too.
ObstacleConfig steeplechaseConfig() {
  return {.onFoot = true,
          .layout = {.parallax = {{1, 1}, {0.7, 1}, {0.1, 1}}, .mainVL = 1},
          .gaps = {.obstaclePos = {4000, 5200, 4000, 5000, 4500, 3000, 5200, 3500, 4000, 4500, 3000,
                                   2800, 2800, 3000, 4200}},
          .runSpeed = 50,
          .speedAfterTrip = 0.6,
          .motions = {.run = s_run,
                      .jump = s_jump,
                      .trip = s_trip,
                      .stop = s_stopRun,
                      .runningClips = {"s_run"}},
          .sounds = {.dir = sportsSoundsDir,
                     .files = {{"run_slow", "run_slow.mp3"},
                               {"hurdle_hit", "hurdle_hit.mp3"},
                               {"trip", "trip.mp3"},
                               {"land", "land.mp3"}},
                     .loop = "run_slow",
                     .landFrame = 10}};
}

class Hurdle final : public Obstacle {
public:
  using Obstacle::Obstacle;

  void fall() override {
    constexpr Millis del = 200ms;
    constexpr Millis dur = 1000ms;
    rotateObj(node(), {.rot = 90, .dur = dur, .del = del, .ease = Ease::outBounce});
    // Two separate moves, so that each axis has its own easing: the hurdle shoots up first and
    // drifts forward later, which bends its path. From {4000, 1460} it heads for {4150, 1260}.
    moveXY(node(), {.x = place().x + 150, .dur = dur, .del = del, .ease = Ease::inQuad});
    moveXY(node(), {.y = place().y - 200, .dur = dur, .del = del, .ease = Ease::outQuad});
    // Over after 700 ms, while the moves and the turn last until 1200 ms, so their end is not
    // seen.
    gradualAlpha(node(), {.alpha = 0, .dur = 500ms, .del = del});
  }

  void reset() override { standUp(); }
};

class Steeplechase final : public ObstacleSport {
public:
  explicit Steeplechase(const SportParams& params)
      : ObstacleSport(params, steeplechaseConfig()), trackTop_(840 - screen_.topEdge) {
    const SheetInfo sheet(params.services, "sports/steeplechase/hurdles.png");
    buildBackground();
    buildTrack(sheet);
    // The factory borrows the local sheet, so it is good only until the constructor returns.
    setObstacles([&](double x) {
      return std::make_unique<Hurdle>(
          createSheetImage(sheet, course_.back(), "hurdle",
                           {.x = x, .y = trackTop_ + hurdleFootY, .anchorY = 1}),
          view_);
    });
  }

private:
  // The track is level, so x plays no part.
  double charYAt(double /*x*/) const override { return trackTop_ + charY; }

  void resetPose() override { stand(false); }

  // Resetting and standing are the same here, with or without a demo before: the idle pose without
  // a transition, and a fresh shadow just above the runner's y.
  void stand(bool /*afterDemo*/) override {
    fs_idle(view_, {.skipTransition = true});
    course_.initShadow({.scRatio = 1.3}, trackTop_ + charY - 10);
  }

  // The shadow follows the body inside the view, not just the view's origin. With the view at 1000
  // and the inner part at 30 it lies at 1050.
  void customEF() override { view_.shadow().inside().x = view_.x + view_.parts.inside->x + 20; }

  void buildBackground() {
    const Services& services = course_.services();
    // Reaches 5 beyond the top of the grass, so that no gap opens between the two.
    createSky(services, course_.group(),
              {.color1 = convertColorFrom255(179, 219, 223),
               .color2 = convertColorFrom255(207, 235, 238),
               .height = trackTop_ + grassY + 5 - screen_.topEdge});

    SceneryLayers park(services, course_.strips(), imagesOf(parkSheet(services)));
    CameraLayer& clouds = course_.layer(3);
    park.createCloudsLayer(clouds,
                           {.startX = sceneryStartX(clouds, screen_), .startY = screen_.topEdge});
    CameraLayer& grass = course_.layer(2);
    park.createGreenLayer(
        grass,
        {.startX = groundStartX(grass, screen_), .grassY = trackTop_ + grassY, .skipTrees = true});
  }

  void buildTrack(const SheetInfo& sheet) {
    Group& back = course_.back();
    const double startX = sceneryStartX(course_.layer(1), screen_);
    // Far enough past the finish line for the run-out: with a screen width of 1200 the track goes
    // on for 6000.
    const double endX = course_.finishLineX() + screen_.screenW / 1.2 + 5000;
    auto& track = back.add<Rectangle>(Point{startX, trackTop_},
                                      Size{endX - startX, screen_.botEdge + 5 - trackTop_});
    track.myName = "track";
    track.setAnchor(0, 0);
    track.gradient =
        Gradient{convertColorFrom255(215, 123, 108), convertColorFrom255(207, 107, 92)};

    SceneryLayers(course_.services(), course_.strips(), imagesOf(sheet))
        .createSimpleAdjustableGroup(
            back, {.id = "road grid",
                   .sheetId = "floor_lines",
                   .startX = startX,
                   .startY = trackTop_,
                   .customGetNextPieceX = [](const Node& piece) { return piece.x + 2800; }});

    // Draws a plain rectangle where other strips take an image from a sheet, so the frame name is
    // ignored and the strips below give no sheetId.
    const auto paintLine = [](Group& parent, std::string_view /*frame*/) -> Node& {
      auto& line = parent.add<Rectangle>(Point{}, laneLine);
      line.fill = convertColorFrom255(253, 249, 240);
      return line;
    };
    SceneryLayers lines(course_.services(), course_.strips(), paintLine);
    for (const double y : laneLinesY) {
      lines.createSimpleAdjustableGroup(back, {.id = "road horizontal lines",
                                               .startX = startX,
                                               .startY = trackTop_ + y,
                                               .minPieces = 3});
    }
  }

  // Must stay above trackTop_, whose initialiser reads it.
  const ScreenDims& screen_ = course_.services().screen;
  const double trackTop_;
};

}  // namespace

std::unique_ptr<SportModule> createSteeplechase(const SportParams& params) {
  return std::make_unique<Steeplechase>(params);
}

}  // namespace jumblix::sports

/*
 * Supplies what the obstacle engine needs for skateboarding: the settings, the pyramids of cans
 * and the board under the character's foot. The constructor attaches the board, builds the park
 * and then has the engine create one pyramid for each place. During play the engine calls fall on
 * a pyramid when the rider trips, and at each start it calls reset on them all. The hooks at the
 * end give the engine the height, the poses and a shadow that keeps to the board.
 */
#include <array>

#include "foundation/display/placement.hpp"
#include "foundation/folders.hpp"
#include "foundation/physics/bodies.hpp"
#include "foundation/services.hpp"
#include "foundation/tweens/tweens.hpp"
#include "platform/display/image.hpp"
#include "rig/actions/boards.hpp"
#include "sports/moving/course/park.hpp"
#include "sports/moving/moving_sports.hpp"
#include "sports/moving/obstacles/obstacle_sport.hpp"
#include "sports/sheet_image.hpp"

namespace jumblix::sports {
namespace {

constexpr double floorLine = 1270;
constexpr double charY = floorLine - 35;
constexpr double pyramidY = floorLine - 15;
// Offsets within the pyramid's group: three cans at the bottom, two at 100 above them and one at
// 200, since y grows downwards.
constexpr auto canPlaces =
    std::to_array<Point>({{0, 0}, {40, -100}, {80, 0}, {120, -100}, {160, 0}, {80, -200}});

ObstacleConfig skateboardConfig() {
  std::vector<SoundDef> files;
  for (const std::string id :
       {"jump1", "jump2", "hit1", "hit2", "hit3", "hit4", "land", "skate_loop"}) {
    // The id is also the file's name, so "land" loads land.mp3. The loop and the jump sounds below
    // refer to these ids.
    files.push_back({id, id + ".mp3"});
  }
  return {.layout = {.parallax = parkParallax, .mainVL = parkMainLayer},
          .gaps = {.obstaclePos = {5800, 5500, 5800, 5000, 4500, 6000, 5500, 4400, 4500, 5000, 4400,
                                   4400}},
          .runSpeed = 30,
          .motions = {.run = s_skateboard_idle,
                      .roll = s_skateboard_roll,
                      .jump = s_skateboard_jump,
                      .trip = s_skateboard_trip,
                      .stop = s_skateboard_stop,
                      .runningClips = {"s_skateboard_idle", "s_skateboard_roll"},
                      .jumpSpeed = 35},
          .sounds = {.dir = "zSounds/sports/skateboard/",
                     .files = std::move(files),
                     .loop = "skate_loop",
                     .jumps = {"jump1", "jump2"},
                     .landFrame = 29}};
}

// The cans are physics bodies that stay fixed until the fall. Each keeps its home, from which
// reset can rebuild the pyramid however far the cans have flown.
class CanPyramid final : public Obstacle {
public:
  CanPyramid(Group& group, const Node& character, const SheetInfo& sheet,
             RandomTable<std::string>& colors)
      : Obstacle(group, character),
        shadow_(group.add<Image>(charactersDir + "common/shadow.png", Size{363, 82})) {
    shadow_->myName = "tinShadow";
    shadow_->x = 80;
    shadow_->setScale(0.8);
    for (const Point at : canPlaces) {
      // With the anchor at the foot of the picture, a can at y = 0 stands on the group's origin.
      // The colours come from a table that all pyramids share.
      Node& can = createSheetImage(sheet, group, "can_" + colors.giveRandomValue(),
                                   {.x = at.x, .y = at.y, .anchorY = 1});
      addPhBody(can, {.isStatic = true,
                      .density = 0.5,
                      .friction = 0.5,
                      .bounce = 0.8,
                      .angDamp = 5,
                      .fixRot = false,
                      .isSensor = true});
      cans_.push_back({can, at});
    }
  }

  void fall() override {
    Random& random = node().platform().random;
    gradualAlpha(*shadow_, {.alpha = 0, .dur = 200ms});
    for (const auto& [can, home] : cans_) {
      // A fixed body does not answer to forces, so the type has to change first. The force then
      // points to the right and upwards, with a different strength for each can.
      can->body()->setType(BodyType::dynamic);
      can->body()->applyForce({0.05 * random.upTo(100), -0.05 * random.upTo(100)}, home);
      // Once it cannot be seen it need not go on falling.
      const Callback<> freeze{*can, [&can = *can] { can.body()->setType(BodyType::fixed); }};
      // The can is seen flying for 500 ms and is gone after 1300 ms.
      gradualAlpha(*can, {.alpha = 0, .dur = 800ms, .del = 500ms, .func = freeze});
    }
  }

  void reset() override {
    // Undoes onAfterHideDemo, which hides the whole group and not the single cans.
    node().alpha = 1;
    show(*shadow_);
    for (const auto& [can, home] : cans_) {
      // Ends a fade that may still be under way, before the body is fixed and moved home. A can
      // left dynamic would fall away from its place again.
      show(*can);
      can->body()->setType(BodyType::fixed);
      can->setPosition(home);
      can->rotation = 0;
    }
  }

private:
  struct Can {
    Handle<Node> node;
    Point home;
  };

  static void show(Node& piece) {
    cancelAllTrans(piece);
    piece.alpha = 1;
  }

  Handle<Node> shadow_;
  std::vector<Can> cans_;
};

class Skateboard final : public ObstacleSport {
public:
  explicit Skateboard(const SportParams& params) : ObstacleSport(params, skateboardConfig()) {
    const SheetInfo sheet = parkSheet(params.services);
    // The board hangs in the character's foot and would shrink or grow with it. A charScale of 0.5
    // gives 2 here, which cancels out.
    const double ownSize = 1 / config_.layout.charScale;
    board_ = createSheetImage(sheet, *view_.parts.legs.left.footGr, "skateboard",
                              {.y = 100, .xSc = ownSize, .ySc = ownSize});
    board_->toBack();

    buildPark(course_, params.services.screen.screenW / 1.2);
    RandomTable<std::string> colors(params.services, {"green", "red", "yellow"});
    // The function is used up within this call, so it may hold the local sheet and colours by
    // reference.
    setObstacles([&](double x) {
      // The back group is the character's own, as the reordering behind and in front of the
      // character requires.
      Group& group = course_.back().addGroup();
      group.setPosition({x, pyramidY});
      return std::make_unique<CanPyramid>(group, view_, sheet, colors);
    });
  }

private:
  // The road is flat, so x does not matter and the height stays at 1270 - 35 = 1235.
  double charYAt(double /*x*/) const override { return charY; }

  void resetPose() override {
    view_.clips.stopAnim();
    course_.initShadow({.scRatio = 1.3}, charY - 10);
  }

  void stand(bool afterDemo) override {
    // Drops the stopping motion of the demonstration. Without a demonstration, start has already
    // done this.
    if (afterDemo) resetPose();
    // The still motion begins once the first pose of the ride has been reached, so the character
    // does not jump into it.
    rider_.poseStill(afterDemo, {life_, [this] { s_skateboard_still(view_); }});
  }

  void customEF() override {
    // The board moves with the foot during the clips, so its place is converted to the back group
    // anew in each frame.
    view_.shadow().inside().x = XYLocalToGroup(*board_, course_.back()).x;
  }

  Owned<Node> board_;
};

}  // namespace

std::unique_ptr<SportModule> createSkateboard(const SportParams& params) {
  return std::make_unique<Skateboard>(params);
}

}  // namespace jumblix::sports

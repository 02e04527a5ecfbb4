/*
 * Builds the snowy course that skiing and snowboarding share, and the snowballs that lie on it.
 * buildSnowSlope() paints the sky, lets SlopeBuilder fill the layers with ice hills, trees,
 * mountains and the road, then adds falling snow. The scenery rows are groups tilted by
 * slopeAngle, while getYAtX() gives the same slope as a height, so the two agree as long as both
 * use that constant. A snowball bursts into an emitter when it falls and drops that emitter on
 * reset.
 */
#include "sports/moving/obstacles/snow_slope.hpp"

#include <cmath>

#include "foundation/display/placement.hpp"
#include "foundation/services.hpp"
#include "foundation/tweens/tweens.hpp"
#include "platform/core/random.hpp"
#include "platform/display/shapes.hpp"
#include "platform/particles/emitter.hpp"
#include "platform/time/timers.hpp"
#include "sports/folders.hpp"
#include "sports/scenery/layers.hpp"
#include "sports/sheet_image.hpp"

namespace jumblix::sports {
namespace {

// In degrees. Its tangent is about 0.268, so the slope drops 268 over a distance of 1000.
constexpr double slopeAngle = 15;
constexpr double leftMargin = 2000;
constexpr double roadHeight = 1200;
constexpr double iceOverlap = 20;

// Layer numbers count from 1 along snowParallax, so 3 is the still road with {0, 0} and 6 the
// mountains with {0.2, 0.2}.
constexpr int snowVL = 3;
constexpr int hillsVL = 4;
constexpr int treesVL = 5;
constexpr int mountainsVL = 6;

class SlopeBuilder {
public:
  SlopeBuilder(Course& course, const SheetInfo& sheet) : course_(course), sheet_(sheet) {}

  void layIce() {
    const Row row = addRow(hillsVL, -368);
    row.group.myName = "ice hills";
    // While the rider waits, the camera stands lower and would see beneath the first pieces.
    const int numTall = course_.params().skipDemo ? 3 : 9;
    for (double x = 0;;) {
      Node& ice =
          createSheetImage(sheet_, row.group, "back_ice", {.x = x, .anchorX = 0, .anchorY = 1});
      // The new piece is already counted, so the first numTall pieces pass. They stand on their
      // bottom edge: the doubled height grows upwards, while the shift takes the foot 75 lower.
      if (row.group.numChildren() <= numTall) {
        ice.y += 75;
        ice.yScale *= 2;
      }
      // Checked after placing, so the last piece starts at or beyond the row's length. With a
      // width of 520 the step is 500, and a length of 900 ends with the piece at 1000. An image no
      // wider than the overlap would give no step forward and an endless loop.
      if (x >= row.length || ws(ice) <= iceOverlap) return;
      x += ws(ice) - iceOverlap;
    }
  }

  void plantTrees() {
    const Row row = addRow(treesVL, -90);
    // One gap in four is drawn from the shorter range, which gathers some pairs into clumps.
    for (double x = 0;; x += random_.oneIn(4) ? draw(200, 500) : draw(300, 1300)) {
      Group& pair = row.group.addGroup();
      pair.x = x;
      for (const double offset : {0.0, draw(70, 200)}) {
        Node& tree = addUpright(pair, "tree", 2);
        tree.setPosition({offset, draw(1, 150)});
        if (random_.oneIn(3)) tree.setScale(draw(90, 140) / 100);
      }
      if (x >= row.length) return;
    }
  }

  void raiseMountains() {
    const Row row = addRow(mountainsVL, 200);
    for (const Node* last = &addUpright(row.group, "mountain", 3); last->x < row.length;) {
      Node& mountain = addUpright(row.group, "mountain", 3);
      if (random_.oneIn(2)) mountain.setScale(draw(100, 150) / 100);
      // Measured from the scaled width of the previous mountain. A negative draw makes the two
      // overlap: after one at 1000 with a width of 400, a draw of -100 gives 1300.
      mountain.x = last->x + ws(*last) + (random_.oneIn(3) ? draw(-300, 300) : draw(300, 2000));
      last = &mountain;
    }
  }

  void layRoad() {
    auto& road =
        course_.layer(snowVL).add<Rectangle>(Point{startX_ - leftMargin, getYAtX(startX_) + 260},
                                             Size{2 * screenW_ + leftMargin, roadHeight});
    road.myName = "snow road";
    // The road turns about its top left corner.
    road.setAnchor(0, 0);
    road.rotation = slopeAngle;
    road.gradient = Gradient{white, convertColorFrom255(225, 235, 242)};
  }

private:
  /// A group that lies along the slope, and how much of it the camera gets to see.
  struct Row {
    Group& group;
    double length;
  };

  Row addRow(int layerNumber, double y) {
    CameraLayer& layer = course_.layer(layerNumber);
    Group& group = layer.addGroup();
    group.setPosition({-leftMargin, y});
    group.rotation = slopeAngle;
    const double endX = course_.finishLineX() + finishLineToEndRoad(screenW_) + screenW_;
    // A slower layer shows less of itself: a distance of 10000 needs only 5000 at a parallax of
    // 0.5.
    return {group, (endX - startX_) * layer.xParallax};
  }

  Node& addUpright(Group& parent, const std::string& kind, int variants) {
    Node& image = createSheetImage(sheet_, parent, kind + std::to_string(random_.upTo(variants)),
                                   {.anchorY = 1});
    // Cancels the tilt of the row, so that trees and mountains stand upright on the slope.
    image.rotation = -slopeAngle;
    return image;
  }

  // Returns a double so that callers can divide by 100 without losing the fraction: 115 becomes
  // 1.15, not 1.
  double draw(int least, int most) { return random_.between(least, most); }

  Course& course_;
  const SheetInfo& sheet_;
  // This and the next two are initialised in the order of declaration: they need course_, and
  // startX_ needs screenW_.
  Random& random_ = course_.services().random;
  const double screenW_ = course_.services().screen.screenW;
  const double startX_ = -(screenW_ / 2 + initDistFromStartLine);
};

class Snowball final : public Obstacle {
public:
  using Obstacle::Obstacle;

  void fall() override {
    gradualAlpha(node(), {.alpha = 0, .dur = 200ms, .del = 150ms});
    // Added to the ball's parent, not to the ball, so that the burst doesn't fade along with it.
    snow_ = node().parent()->add<Emitter>("sports/skiing/em_snowball.json");
    snow_->setPosition(place() + Point{0, -250});
    node().platform().timers.after(3000ms, *snow_, [&snow = *snow_] { snow.remove(); });
  }

  void reset() override {
    snow_.remove();
    standUp();
  }

private:
  Owned<Emitter> snow_;
};

}  // namespace

double getYAtX(double x) {
  return std::tan(toRadians(slopeAngle)) * x;
}

void buildSnowSlope(Course& course, const SheetInfo& sheet) {
  const ScreenDims& screen = course.services().screen;
  createSky(course.services(), course.group(),
            {.color1 = convertColorFrom255(117, 190, 231),
             .color2 = convertColorFrom255(180, 224, 246),
             .height = screen.screenH});

  SlopeBuilder builder(course, sheet);
  builder.layIce();
  builder.plantTrees();
  builder.raiseMountains();
  builder.layRoad();

  auto& snow = course.group().add<Emitter>(sportsImgDir + "em_snow.json");
  snow.setPosition({screen.screenW / 2, screen.topEdge});
  snow.leaveParticlesInWorld();
}

std::unique_ptr<Obstacle> createSnowball(Course& course, const SheetInfo& sheet, double x) {
  Node& ball = createSheetImage(sheet, course.back(), "snowball_big",
                                {.x = x, .y = getYAtX(x) + 280, .anchorY = 1});
  return std::make_unique<Snowball>(ball, course.view());
}

}  // namespace jumblix::sports

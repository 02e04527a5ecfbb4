#include "platform/liquid/liquid.hpp"

#include <cstdlib>

#include "platform/display/shapes.hpp"
#include "platform/physics/physics.hpp"
#include "support/platform_test.hpp"

namespace jumblix {
namespace {

constexpr Color red{1, 0, 0};
constexpr Color blue{0, 0, 1};
constexpr Rect tank{-300, -1500, 300, 0};

std::vector<Point> block(const Rect& r) {
  return {{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}};
}

class LiquidTest : public PlatformTest {
protected:
  LiquidTest() {
    platform.physics.start();
    // Thin, and with a filter that meets nothing.
    const auto wall = [](Size size, Point centre) {
      return Fixture{.shape = BoxShape{size, centre}, .filter = {0, 0}};
    };
    platform.physics.addBody(
        walls, BodyType::fixed,
        {wall({12, 1500}, {-306, -750}), wall({12, 1500}, {306, -750}), wall({624, 12}, {0, 6})});
  }

  double top() const { return liquid.localBounds()->top; }
  double topSpeed() const {
    double speed = 0;
    for (const Drop& drop : liquid.drops()) speed = std::max(speed, drop.velocity.length());
    return speed;
  }
  bool allInTank() const {
    return std::ranges::all_of(liquid.drops(),
                               [](const Drop& drop) { return tank.contains(drop.position); });
  }
  Node& addBall(Point at) {
    Node& ball = root.add<Circle>(at, 100);
    platform.physics.addBody(ball, BodyType::dynamic, {{.shape = CircleShape{100}}});
    return ball;
  }

  Group& walls = root.addGroup();
  Liquid& liquid =
      root.add<Liquid>(LiquidParams{.maxDrops = 900, .range = {-900, -3000, 900, 300}});
};

TEST_F(LiquidTest, AColumnFallsLevelsOutAndComesToRestWithItsVolume) {
  liquid.pour(block({-280, -900, 20, -300}), blue);
  const std::size_t poured = liquid.drops().size();
  wait(8s);

  EXPECT_EQ(liquid.drops().size(), poured);
  EXPECT_TRUE(allInTank());
  EXPECT_NEAR(top(), -300, 30);
  EXPECT_LT(topSpeed(), 60);
}

TEST_F(LiquidTest, PouringStopsAtWallsAndAtTheLimit) {
  liquid.pour(block({-290, -200, 290, 200}), blue);
  EXPECT_TRUE(allInTank());

  for (int i = 0; i < 5; ++i) liquid.pour(block({-290, -200, 290, 0}), blue);
  EXPECT_EQ(liquid.drops().size(), 900U);
  wait(3s);
  EXPECT_EQ(liquid.drops().size(), 900U);
  EXPECT_TRUE(allInTank());
}

TEST_F(LiquidTest, StirredColoursMixToTheirMean) {
  liquid.pour(block({-290, -200, 0, 0}), red);
  liquid.pour(block({0, -200, 290, 0}), blue);
  for (int frame = 0; frame < 300; ++frame) {
    liquid.stir({-300, -80, 300, 0}, {60, 0});
    step();
  }
  for (const Drop& drop : liquid.drops()) {
    ASSERT_NEAR(drop.color.r, 0.5, 0.1);
    ASSERT_NEAR(drop.color.r + drop.color.b, 1, 1e-9);
  }
}

TEST_F(LiquidTest, ABodySplashesItUnhinderedAndASensorDoesNot) {
  liquid.pour(block({-300, -200, 300, 0}), blue);
  const std::size_t poured = liquid.drops().size();
  wait(3s);

  for (const bool sensor : {true, false}) {
    Node& ball = addBall({0, -700});
    Node& ballInAir = addBall({2000, -700});
    ball.body()->setSensor(sensor);
    double highest = 0;
    for (int frame = 0; frame < 40; ++frame) {
      step();
      highest = std::min(highest, top());
    }
    EXPECT_EQ(highest < -300, !sensor) << highest;
    EXPECT_EQ(ball.y, ballInAir.y);
  }
  EXPECT_EQ(liquid.drops().size(), poured);
  EXPECT_TRUE(allInTank());
}

TEST_F(LiquidTest, RestsUnseenAndRunsOutOfAnInactiveBody) {
  liquid.pour(block({-100, -400, 100, -200}), blue);
  const double poured = top();
  root.alpha = 0;
  wait(1s);
  EXPECT_EQ(top(), poured);

  root.alpha = 1;
  walls.body()->setActive(false);
  wait(2s);
  EXPECT_TRUE(liquid.drops().empty());
}

/// The game's own drop, two pixels to a unit.
class LiquidLook : public PlatformTest {
protected:
  LiquidLook()
      : PlatformTest([](RuntimeOptions& options) {
          options.content = {.size = {200, 100}, .fullSizeFromPixels = 1};
          options.profile.pixels = {400, 200};
        }) {}

  /// Unlit, its colours alone tell how opaque it is.
  Liquid& addLiquid(double rim = 0) {
    return root.add<Liquid>(LiquidParams{
        .image = "kitchen/liquid_particle.png", .rim = rim, .range = {0, 0, 200, 100}});
  }
};

// Each block holds two drops a spacing apart, and the blocks lie a spacing apart too. From the
// first drop to the last the surface is whole, and red turns into blue without the step of one
// drop's rim over the next. A mask that shows them all changes nothing.
TEST_F(LiquidLook, TouchingDropsShowAsOneSurfaceWithASoftEdge) {
  Liquid& liquid = addLiquid();
  liquid.pour(block({40, 40, 80, 60}), red);
  liquid.pour(block({80, 40, 120, 60}), blue);
  ASSERT_EQ(liquid.drops().size(), 4U);
  const auto opacity = [](Pixel pixel) { return pixel.r + pixel.b; };
  const int row = static_cast<int>(2 * liquid.drops()[0].position.y);
  const int left = static_cast<int>(2 * liquid.drops()[0].position.x);
  const int right = static_cast<int>(2 * liquid.drops()[3].position.x);

  for (const bool masked : {false, true}) {
    SCOPED_TRACE(masked ? "masked" : "plain");
    if (masked) {
      liquid.setMask("kitchen/blender-mask.png");  // White in the middle.
      liquid.mask->x = 80;
      liquid.mask->y = 50;
    }
    const Bitmap picture = capture();
    for (int x = left; x <= right; ++x) {
      EXPECT_GT(opacity(picture.at(x, row)), 245) << x;
      EXPECT_LT(std::abs(picture.at(x + 1, row).r - picture.at(x, row).r), 20) << x;
    }
    EXPECT_EQ(picture.at(left, row).b, 0);
    EXPECT_EQ(picture.at(right, row).r, 0);

    int softPixels = 0;
    for (int y = row; y > 0; --y) {
      const int seen = opacity(picture.at(left, y));
      if (seen > 20 && seen < 235) ++softPixels;
    }
    EXPECT_GE(softPixels, 3);
    EXPECT_EQ(opacity(picture.at(left, row - 40)), 0);
  }
}

// A block of three rows keeps its colour in the middle. Along its top the light reaches in as far
// as the rim, two pixels to a unit, and no further; its lower right is shaded.
TEST_F(LiquidLook, TheSurfaceIsLitAlongItsTopAndShadedOnItsLowerRight) {
  constexpr double rim = 10;
  addLiquid(rim).pour(block({40, 20, 160, 80}), red);
  const Bitmap picture = capture();
  const int x = 200;
  int top = 0;
  while (picture.at(x, top).r < 128) ++top;
  const auto at = [&](double unitsDown) {
    return picture.at(x, top + static_cast<int>(std::lround(2 * unitsDown)));
  };

  EXPECT_EQ(at(30), (Pixel{255, 0, 0, 255}));
  EXPECT_GT(at(rim / 2).g, 60);
  EXPECT_EQ(at(rim + 3).g, 0);
  int bottom = top;
  while (picture.at(x, bottom + 1).r >= 128) ++bottom;
  const Pixel shaded = picture.at(x, bottom - 4);
  EXPECT_LT(shaded.r, 235);
  EXPECT_GT(shaded.b, 5);
}

}  // namespace
}  // namespace jumblix

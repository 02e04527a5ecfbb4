// The rules that the kitchen's pictures and outlines must keep, whoever redraws them.

#include "kitchen/kitchen_art.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "kitchen/food_catalogue.hpp"
#include "platform/files/files.hpp"
#include "platform/render/image_file.hpp"
#include "support/platform_test.hpp"

namespace jumblix::kitchen {
namespace {

/// The alpha from which the outline tracer counts a pixel.
constexpr int leastOpaque = 96;

double crossOf(Point a, Point b) {
  return a.x * b.y - a.y * b.x;
}

/// Positive if it runs clockwise on screen.
double areaOf(const std::vector<Point>& ring) {
  // Sums the cross products of neighbouring corners, the last one paired with the first. A
  // clockwise square of side 10 gives 0 + 100 + 100 + 0 = 200, which is twice its area.
  double twice = 0;
  for (std::size_t i = 0; i < ring.size(); ++i)
    twice += crossOf(ring[i], ring[(i + 1) % ring.size()]);
  return twice / 2;
}

bool isConvexAndClockwise(const std::vector<Point>& ring) {
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const Point corner = ring[(i + 1) % ring.size()];
    // A negative product is a turn to the left on screen, which means a dent or a ring that runs
    // the wrong way. Zero passes, so corners may lie on a straight edge.
    if (crossOf(corner - ring[i], ring[(i + 2) % ring.size()] - corner) < 0) return false;
  }
  return true;
}

// Expects polygons: `std::get` throws on the box that stands in for an unknown id, so a missing
// outline can't pass unnoticed.
Pieces piecesOf(const ShapeSet& shapes, std::string_view id) {
  Pieces pieces;
  for (const Fixture& fixture : shapes.get(id)) {
    pieces.push_back(std::get<PolygonShape>(fixture.shape).points);
  }
  return pieces;
}

class KitchenArtTest : public PlatformTest {
protected:
  // Throws if the sheet has no picture for the food.
  int numberOf(const FoodKind& food) const { return art.foodSheet.getFrameIndex(food.id).value(); }
  const SheetFrame& frameOf(const FoodKind& food) const { return *sheet.frame(numberOf(food)); }

  /// As the knife sees it: the largest opaque patch, without its holes.
  std::vector<Point> outlineOf(const FoodKind& food) const {
    return sheet.traceOutline(numberOf(food), 0);
  }

  KitchenArt art{platform};
  // Refers into `art`, which therefore has to be declared first.
  const ImageSheet& sheet = art.foodSheet.getSheet();
};

TEST_F(KitchenArtTest, EveryFoodIsOneSolidPatchWithABodyOfTheSameWeight) {
  const Bitmap picture =
      readImage(platform.files.locate(Folder::resources, "kitchen/foods.png").value()).value();
  for (const FoodKind& food : foodCatalogue()) {
    SCOPED_TRACE(food.id);
    // Counts pixels of the sheet itself, at the same alpha limit as the tracer; with another limit
    // the two areas would drift apart along the whole edge.
    const Rect stored = frameOf(food).stored;
    int opaque = 0;
    for (int y = int(stored.top); y < stored.bottom; ++y) {
      for (int x = int(stored.left); x < stored.right; ++x)
        opaque += picture.at(x, y).a >= leastOpaque;
    }
    // A hole would make the outline enclose more than is opaque, and an island less.
    EXPECT_NEAR(areaOf(outlineOf(food)), opaque, 3);

    // Impulses are fixed, and mass is area.
    EXPECT_GE(opaque, 30'000);
    EXPECT_LE(opaque, 70'000);
    double body = 0;
    // Adds up the pieces, so any overlap between them counts twice and shows as excess weight.
    for (const auto& piece : piecesOf(art.foodShapes, food.id)) body += areaOf(piece);
    EXPECT_NEAR(body / opaque, 1, 0.1);
  }
}

TEST_F(KitchenArtTest, EveryFoodFillsItsFrameAndFitsItsShelfAndTheJar) {
  constexpr double shelfHalfWidth = 323;
  constexpr double shelfHeadroom = 235;
  constexpr double jarWidth = 400;
  for (const FoodKind& food : foodCatalogue()) {
    SCOPED_TRACE(food.id);
    const Size size = frameOf(food).size;
    const std::vector<Point> outline = outlineOf(food);
    // The width of the outline once it is turned by `degrees`: each point is projected onto one
    // axis. At 0 that gives the width, at 90 the height.
    const auto extent = [&](double degrees) {
      const double angle = degrees * std::numbers::pi / 180;
      const auto along = [=](Point p) { return p.x * std::cos(angle) - p.y * std::sin(angle); };
      // `minmax` returns the outermost points and not their projections, so these are taken once
      // more below.
      const auto [least, most] = std::ranges::minmax(outline, {}, along);
      return along(most) - along(least);
    };
    EXPECT_NEAR(extent(0), size.width, 10);
    EXPECT_NEAR(extent(90), size.height, 10);
    // A food without a rotation of its own goes into the jar upright.
    EXPECT_LT(extent(food.blenderRot.value_or(0)), jarWidth);

    const double height = size.height * food.fridgeSc;
    // `food.y` is the centre's offset from the shelf, so a food 200 high has to have a y within 5
    // of -100.
    EXPECT_NEAR(food.y + height / 2, 0, 5) << "it floats over its shelf, or sinks into it";
    EXPECT_LT(height, shelfHeadroom);
    for (const FridgePlace place : {food.place, food.vegPlace.value_or(food.place)}) {
      // Measures to the outer edge on either side: at x 155 a food has to be less than 336 wide,
      // since 155 + 168 is 323.
      EXPECT_LT(std::abs(place.x) + size.width * food.fridgeSc / 2, shelfHalfWidth);
    }
  }
}

TEST_F(KitchenArtTest, OutlinesWrittenByHandAreConvexAndClockwise) {
  Pieces pieces = piecesOf(art.foodShapes, "apple");
  for (const char* id :
       {"blender-glass", "pan-transparent", "pot-base-transparent", "plate", "glass"}) {
    std::ranges::move(piecesOf(art.applianceShapes, id), std::back_inserter(pieces));
  }
  for (const auto& piece : pieces) {
    // The pieces are in one list without their ids, so the first corner is printed to tell which
    // one failed.
    EXPECT_TRUE(isConvexAndClockwise(piece)) << "from " << piece[0].x << ", " << piece[0].y;
  }
}

}  // namespace
}  // namespace jumblix::kitchen

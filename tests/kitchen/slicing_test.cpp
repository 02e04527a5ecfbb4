/*
 * Checks the cutting of foods from bare geometry up to the picture on screen. `slicePolygon` and
 * `triangulate` are tried on small rings with known areas; `SlicerTest` then cuts real foods in
 * both art sets. There `putOnBoard` swaps a food for the slicer's copy, and `cut` replaces each
 * food that was hit by its pieces. The object pool thus holds what is on the board and has to be
 * kept in step with the scene.
 */
#include <gmock/gmock.h>

#include "kitchen/appliances/slicing/slicer.hpp"
#include "kitchen/appliances/slicing/triangulator.hpp"
#include "kitchen/foods/food_handling.hpp"
#include "kitchen/kitchen_art.hpp"
#include "kitchen/room_state.hpp"
#include "platform/core/random.hpp"
#include "platform/physics/physics.hpp"
#include "platform/render/bitmap.hpp"
#include "support/foundation_test.hpp"

namespace jumblix::kitchen {
namespace {

using testing::DoubleNear;
using testing::Pointwise;

const Ring square{{0, 0}, {100, 0}, {100, 100}, {0, 100}};
const Ring letterU{{0, 0}, {20, 0}, {20, 80}, {70, 80}, {70, 0}, {100, 0}, {100, 100}, {0, 100}};
// The notch reaches the centre, which leaves 7500 of the square's 10000.
const Ring notched{{0, 0}, {50, 50}, {100, 0}, {100, 100}, {0, 100}};

TEST(Slicing, CutsAlongEveryStretchThatEntersAndLeaves) {
  const struct {
    std::string_view what;
    const Ring& outline;
    Swipe swipe;
    // Sorted areas of the pieces, empty if nothing is cut. A stretch cuts if it both enters and
    // leaves: a swipe that starts inside the U's left arm leaves that arm whole and takes 30 * 40
    // = 1200 off the right one. Where a swipe meets the tip of the notch exactly, its direction
    // decides whether the two upper triangles of 1250 come apart or stay one piece of 2500.
    std::vector<double> areas;
  } cases[]{
      {"through", square, {{30, -10}, {30, 110}}, {3000, 7000}},
      {"through two corners", square, {{-10, -10}, {110, 110}}, {5000, 5000}},
      {"through one corner", square, {{-10, -5}, {120, 60}}, {2500, 7500}},
      {"ends inside", square, {{30, -10}, {30, 90}}, {}},
      {"starts inside", square, {{30, 10}, {30, 110}}, {}},
      {"along an edge", square, {{-10, 0}, {110, 0}}, {}},
      {"along the far edge", square, {{-10, 100}, {110, 100}}, {}},
      {"grazes a corner", square, {{-10, 10}, {10, -10}}, {}},
      {"no length", square, {{0, 50}, {0, 50}}, {}},
      {"both arms", letterU, {{-10, 40}, {110, 40}}, {800, 1200, 4000}},
      {"from one arm through the other", letterU, {{10, 40}, {110, 40}}, {1200, 4800}},
      {"from arm to arm", letterU, {{10, 40}, {90, 40}}, {}},
      {"just catches the notch", notched, {{110, 50}, {-10, 50}}, {1250, 1250, 5000}},
      {"just misses the notch", notched, {{-10, 50}, {110, 50}}, {2500, 5000}},
  };
  for (const auto& [what, outline, swipe, expected] : cases) {
    std::vector<double> areas;
    for (const Ring& ring : slicePolygon(outline, swipe)) areas.push_back(polygonArea(ring));
    std::ranges::sort(areas);
    EXPECT_THAT(areas, Pointwise(DoubleNear(0.01), expected)) << what;
  }
}

TEST(Triangulation, CoversTheHullClockwiseWithEmptyCircles) {
  const struct {
    Ring points;
    std::size_t triangles;
    double area;
  } cases[]{
      {{{0, 0}, {5, 5}}, 0, 0},
      {{{0, 0}, {10, 10}, {20, 20}, {30, 30}}, 0, 0},
      {{{0, 0}, {0, 10}, {0, 20}, {10, 10}}, 2, 100},
      {{{0, 0}, {0, 10}, {10, 0}, {0, 10}}, 1, 50},
      {square, 2, 10000},
      {notched, 4, 10000},
  };
  // The points are copied because `triangulate` reorders the ring that it is given; its indices
  // refer to the new order.
  for (auto [points, count, hullArea] : cases) {
    const std::vector<Triangle> triangles = delaunay::triangulate(points);
    double area = 0;
    for (const auto [a, b, c] : triangles) {
      // The area is signed, so a triangle that runs anticlockwise would lower the sum and fail the
      // comparison.
      area += cross(points[b] - points[a], points[c] - points[a]) / 2;
    }
    EXPECT_EQ(triangles.size(), count);
    EXPECT_DOUBLE_EQ(area, hullArea);
  }

  // Sorted by x, the corners above and below the middle become 1 and 2, and both triangles have to
  // share them. A split along the long diagonal would put the fourth corner inside a triangle's
  // circle.
  Ring kite{{0, 0}, {100, -10}, {200, 0}, {100, 10}};
  for (const Triangle& triangle : delaunay::triangulate(kite)) {
    EXPECT_THAT(triangle, testing::IsSupersetOf({1U, 2U})) << "the short diagonal";
  }
}

/// In the art set of the screen that it is given.
class SlicerTest : public testing::TestWithParam<PixelSize>, public TestFoundation {
protected:
  static constexpr Point middle{halfW, halfH};

  SlicerTest()
      : TestFoundation([](RuntimeOptions& options) { options.profile.pixels = GetParam(); }) {}

  Food& addFood(const FoodKind& kind, Point at) {
    Sprite& picture = art.foodSheet.createSingleObj(root, kind.id);
    picture.setPosition(at);
    return Food::make(picture, {.kind = &kind});
  }
  void putOnBoard(Food& food) {
    // The slicer works on a copy of its own, so the original leaves the scene or it would be drawn
    // twice.
    slicer.addToObjectPool(slicer.newObject(food, root));
    food.node().remove();
  }
  int cut(const Swipe& swipe) {
    // `checkSlices` only reports the cuts; pool and scene are updated here. The result counts
    // foods that were cut, not pieces.
    const std::vector<Slicer::Slice> slices = slicer.checkSlices(swipe);
    for (const auto& [whole, pieces] : slices) {
      slicer.removeFromObjectPool(*whole);
      whole->node().remove();
      for (const FoodPtr& piece : pieces) slicer.addToObjectPool(*piece);
    }
    return static_cast<int>(slices.size());
  }

  KitchenArt art{platform};
  RoomState state;
  FoodHandling foods{art, state};
  Slicer slicer{art.foodSheet};
};

INSTANTIATE_TEST_SUITE_P(BothArtSets, SlicerTest,
                         testing::Values(PixelSize{2048, 1536}, PixelSize{1024, 768}),
                         [](const auto& run) { return std::to_string(run.param.width); });

TEST_P(SlicerTest, PiecesOfEveryFoodAddUpAndGetSoundBodies) {
  Random& random = platform.random;
  platform.physics.start();
  int cuts = 0;
  for (const FoodKind& kind : foodCatalogue()) {
    putOnBoard(addFood(kind, middle));
    for (int swipe = 0; swipe < 12; ++swipe) {
      for (const FoodPtr& food : slicer.getObjectPool())
        food->node().rotation = random.real(0, 360);
      const Point through = middle + Point{random.real(-80, 80), random.real(-80, 80)};
      // Half a swipe, 600 long in a random direction, so that both ends lie far outside the food.
      const Point way = Affine::placement({}, random.real(0, 360), 1, 1)(Point{600, 0});
      cuts += cut({through - way, through + way});
      for (const FoodPtr& piece : slicer.getObjectPool()) {
        foods.addFoodToPhysicsEngine(*piece);
        // Pieces of up to 0.09 of a food are let off; larger ones need a body with real mass
        // before the next step moves them.
        ASSERT_TRUE(piece->slicedSize <= 0.09 || piece->body()->mass() > 0.005) << kind.id;
      }
      step();
    }

    double size = 0;
    for (const FoodPtr& piece : slicer.getObjectPool()) size += piece->slicedSize;
    // Sizes are shares of the whole food, so after any number of cuts they still add up to 1.
    EXPECT_NEAR(size, 1, 1e-9) << kind.id;
    slicer.resetObjectPool();
    root.removeChildren();
  }
  // Guards against passing because the swipes hit nothing.
  EXPECT_GT(cuts, 2000);
}

/// Of the pixels that either picture has drawn on, the share that clearly differs.
double difference(const Bitmap& a, const Bitmap& b) {
  int drawn = 0;
  int different = 0;
  for (std::size_t i = 0; i < a.pixels.size(); ++i) {
    const Pixel p = a.pixels[i];
    const Pixel q = b.pixels[i];
    // Black in both pictures counts as background; otherwise the empty screen would hide any
    // difference.
    if (p.r + p.g + p.b + q.r + q.g + q.b == 0) continue;
    ++drawn;
    different += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 60;
  }
  return static_cast<double>(different) / drawn;
}

TEST_P(SlicerTest, PiecesKeepTheirPictureAlsoWhenTheyComeBackToTheBoard) {
  Food& melon = addFood(*findFood("watermelon"), middle);
  melon.cookFrames = totalCookFrames / 2;
  // Setting `cookFrames` leaves the node as it was, so the tint is applied by hand.
  melon.node().effect = melon.tint();
  // A copy is centred on its ink, so the pictures are compared from then on.
  putOnBoard(melon);
  const Bitmap whole = capture();

  ASSERT_EQ(cut({middle - Point{100, 400}, middle + Point{50, 400}}), 1);
  // Iterates over a copy, since the loop takes pieces out of the pool and puts new ones in.
  for (const FoodPtr& piece : FoodList(slicer.getObjectPool())) {
    slicer.removeFromObjectPool(*piece);
    putOnBoard(*piece);
  }
  // Runs almost level across the upright first cut, so it has to hit both halves.
  ASSERT_EQ(cut({middle - Point{400, 20}, middle + Point{400, 10}}), 2);
  EXPECT_LT(difference(whole, capture()), 0.02);
}

TEST_P(SlicerTest, TheOutlineOfEveryFoodHoldsAllOfItsPicture) {
  for (const FoodKind& kind : foodCatalogue()) {
    const Food& food = addFood(kind, middle);
    const Rect copy = slicer.newObject(food, root).node().contentBounds();
    const Size ink = dynamic_cast<const Sprite&>(food.node()).sheetFrame()->stored.size();
    // `ink` is in pixels of the sheet, and `imgScale` brings it to scene units, so one tolerance
    // serves both art sets.
    EXPECT_NEAR(copy.width(), ink.width * art.imgScale(), 20) << kind.id;
    EXPECT_NEAR(copy.height(), ink.height * art.imgScale(), 20) << kind.id;
  }
}

}  // namespace
}  // namespace jumblix::kitchen

/*
 * Draws small scenes and compares single pixels of the captured picture with colours worked out by
 * hand. A test adds its shapes, images or containers to the root, calls capture, and may change
 * the scene and capture again. In these scenes one unit is one pixel, and the samples are taken
 * mostly just inside and just outside an edge. Between them they cover blending, effects,
 * gradients, outlines, clipping, masks and snapshots.
 */
#include <limits>

#include "platform/display/image.hpp"
#include "platform/display/sprite.hpp"
#include "platform/render/picture_test.hpp"

namespace jumblix {
namespace {

constexpr Color red{1, 0, 0};
constexpr Color green{0, 1, 0};
constexpr Rect everywhere{-500, -500, 500, 500};

using Drawing = PictureTest;

TEST_F(Drawing, GoesFromBackToFrontAndMultipliesAlpha) {
  platform.stage.background = {0, 0, 1};
  addBox(root, {0, 0, 50, 50}, red);
  Group& group = root.addGroup();
  group.alpha = 0.5;
  // The two alphas multiply to a quarter: over red that gives 255 * 0.75 = 191 of red and 64 of
  // green.
  addBox(group, {25, 0, 100, 50}, green).alpha = 0.5;
  addBox(root, everywhere).visible = false;
  // This box and the one before it would cover the whole picture if drawn. A place that is not a
  // number must hide a node without harming the others.
  addBox(root, everywhere).x = std::numeric_limits<double>::quiet_NaN();

  const Bitmap picture = capture();
  EXPECT_THAT(picture.at(10, 10), looksLike(redPixel));
  EXPECT_THAT(picture.at(40, 10), looksLike(191, 64, 0));
  EXPECT_THAT(picture.at(99, 49), looksLike(0, 64, 191));
  EXPECT_THAT(picture.at(100, 49), looksLike(bluePixel));
  EXPECT_THAT(picture.at(99, 50), looksLike(bluePixel));
}

TEST_F(Drawing, ATrimmedFrameKeepsItsPlaceAndMirrorsAboutItsUntrimmedCentre) {
  root.add<Image>(trimmedSheet(), 1).setPosition({50, 50});
  Sprite& mirrored = root.add<Sprite>(trimmedSheet(), 1);
  mirrored.setPosition({150, 50});
  mirrored.xScale = -2;

  const Bitmap picture = capture();
  EXPECT_THAT(picture.at(49, 49), looksLike(blackPixel));
  EXPECT_THAT(picture.at(50, 50), looksLike(redPixel));
  EXPECT_THAT(picture.at(69, 69), looksLike(greenPixel));
  // The sprite mirrors about x 150 at double width, so x 145 shows what lies 2.5 to the right of
  // the frame's centre, and x 115 what lies 17.5 to the right.
  EXPECT_THAT(picture.at(145, 60), looksLike(redPixel));
  EXPECT_THAT(picture.at(115, 60), looksLike(greenPixel));
  EXPECT_THAT(picture.at(155, 60), looksLike(blackPixel));
}

TEST_F(Drawing, ClearPixelsLendNoColourToTheirNeighbours) {
  Bitmap bitmap = Bitmap::filled(2, 1, {0, 255, 0, 0});
  bitmap.at(0, 0) = redPixel;
  save("edge.png", bitmap);
  root.add<Image>("edge.png", Size{200, 100}).setPosition({100, 50});
  // The centre of this pixel is just past halfway from the red to the clear pixel, so 49.5% of the
  // red is left: 126. The green stored in the clear pixel must not show.
  EXPECT_THAT(capture().at(100, 50), looksLike(126, 0, 0));
}

TEST_F(Drawing, AShrunkPictureIsAveraged) {
  Bitmap stripes = Bitmap::filled(64, 64, blackPixel);
  // One column in four is white, so the mean is 255 / 4, or 64. Picking single columns instead
  // would give black or white.
  for (double x = 0; x < 64; x += 4) paint(stripes, {x, 0, x + 1, 64}, whitePixel);
  save("stripes.png", stripes);
  root.add<Image>("stripes.png", Size{16, 16}).setPosition({8, 8});
  EXPECT_THAT(capture().at(8, 8), looksLike(64, 64, 64));
}

TEST_F(Drawing, EffectsWorkOnStraightColourAfterTheFill) {
  save("half.png", Bitmap::filled(20, 20, {204, 102, 51, 128}));
  Image& image = root.add<Image>("half.png");
  // With the fill, 204, 102 becomes 102, 102, and brightness 0.2 adds 51 to each before the alpha
  // of a half: 153 * 0.5 = 77. A sum past 255 is cut there, also before the alpha.
  const struct {
    Color fill;
    FillEffect effect;
    Pixel expected;
  } cases[] = {
      {{0.5, 1, 0}, {}, {51, 51, 0}},
      {{0.5, 1, 0}, Brightness{0.2}, {77, 77, 26}},
      {white, Brightness{0.6}, {128, 128, 102}},
      {white, ColorPolynomial{{0, 0, 1, 0, 1, -1, 0, 0, 0.2, 0, 0, 25, 0, 1, 0, 0}}, {82, 77, 51}},
      {Color::grey(1, 0.5),
       ColorPolynomial{{0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0}},
       {102, 51, 26}},
  };
  for (const auto& [fill, effect, expected] : cases) {
    image.fill = fill;
    image.effect = effect;
    EXPECT_THAT(capture().at(5, 5), looksLike(expected));
  }
}

TEST_F(Drawing, ACheckerboardMakesADashedLine) {
  // 62 / 25 columns over a width of 62 make each one 25 wide: white to 25, black to 50, and a
  // white rest of 12.
  addBox(root, {0, 0, 62, 8}).effect = Checkerboard{.columns = 62.0 / 25};
  const Bitmap picture = capture();
  EXPECT_THAT(picture.at(24, 4), looksLike(whitePixel));
  EXPECT_THAT(picture.at(25, 4), looksLike(blackPixel));
  EXPECT_THAT(picture.at(61, 7), looksLike(whitePixel));
}

TEST_F(Drawing, GradientsCarryAlpha) {
  using Direction = Gradient::Direction;
  platform.stage.background = {0, 0, 1};
  Rectangle& box = addBox(root, {0, 0, 100, 100});
  const struct {
    Direction direction;
    int red;
  } cases[] = {
      {Direction::down, 228}, {Direction::up, 27}, {Direction::right, 190}, {Direction::left, 65}};
  for (const auto& [direction, share] : cases) {
    box.gradient = Gradient{red, {1, 0, 0, 0}, direction};
    EXPECT_THAT(capture().at(25, 10), looksLike(share, 0, 255 - share));
  }
}

TEST_F(Drawing, ShapesCoverTheirTrueAreaOnceAndHaveSoftEdges) {
  const auto check = [&](Graphic& shape, double area) {
    shape.alpha = 0.5;
    double covered = 0;
    int soft = 0;
    for (const Pixel pixel : capture().pixels) {
      // At half alpha a pixel covered once has 128. Where parts of a shape overlap and are drawn
      // twice it would have 191, so this finds double covering.
      ASSERT_LE(pixel.r, 130);
      covered += pixel.r / 128.0;
      // Pixels partly covered at the edge fall between these levels, so an edge without smoothing
      // would count none.
      soft += pixel.r > 20 && pixel.r < 108;
    }
    EXPECT_NEAR(covered, area, area / 50);
    EXPECT_GT(soft, 20);
    shape.remove();
  };
  check(root.add<Circle>(Point{100, 50}, 30), 900 * std::numbers::pi);
  // The radius of 99 is cut to 20, half the height: a square of 40 remains between two half
  // circles of radius 20.
  check(root.add<Rectangle>(Point{100, 50}, Size{80, 40}, 99), 1600 + 400 * std::numbers::pi);
  // Both legs are 100 long and 6 wide, which makes 1200, with their joint counted once.
  check(root.add<Line>(std::vector<Point>{{10, 10}, {90, 70}, {170, 10}}, 6), 1200);
  Rectangle& turned = addBox(root, {70, 30, 130, 70});
  turned.rotation = 20;
  check(turned, 2400);
}

TEST_F(Drawing, AStrokeStraddlesTheOutline) {
  // Of the width of 8, half lies outside the box and half inside, so green runs from 16 to 24.
  addBox(root, {20, 20, 60, 60}, red).stroke = {8, green};
  const Bitmap picture = capture();
  EXPECT_THAT(picture.at(15, 40), looksLike(blackPixel));
  EXPECT_THAT(picture.at(17, 17), looksLike(greenPixel));
  EXPECT_THAT(picture.at(23, 40), looksLike(greenPixel));
  EXPECT_THAT(picture.at(24, 40), looksLike(redPixel));
}

TEST_F(Drawing, AConcavePolygonShowsOnlyItsOwnFrame) {
  std::vector<Point> arch{{0, 0},   {80, 0},  {80, 80}, {70, 80},
                          {70, 60}, {50, 60}, {50, 80}, {0, 80}};
  // The second round has the corners in reverse order and must give the same picture and the same
  // hits.
  for (int winding = 0; winding < 2; ++winding) {
    Polygon& polygon = root.add<Polygon>(Point{40, 40}, arch);
    polygon.image = ImageFill{trimmedSheet(), 1, Rect::around({}, {80, 80})};
    const Bitmap picture = capture();
    EXPECT_THAT(picture.at(45, 70), looksLike(redPixel));
    EXPECT_THAT(picture.at(75, 70), looksLike(greenPixel));
    // The notch spans 50 to 70 across and 60 to 80 down, so the image must not show there, nor may
    // covers count it: its points are relative to the polygon's place.
    EXPECT_THAT(picture.at(60, 70), looksLike(blackPixel));
    EXPECT_THAT(picture.at(20, 20), looksLike(blackPixel));
    EXPECT_TRUE(polygon.covers({5, 30}));
    EXPECT_FALSE(polygon.covers({20, 30}));
    polygon.remove();
    std::ranges::reverse(arch);
  }
}

TEST_F(Drawing, DegeneratePolygonsDoNoHarm) {
  // Nothing at all, a point, a flat line, one point three times, and an outline that crosses
  // itself. None may spill over to the pixel at (40, 40).
  const std::vector<Point> outlines[] = {{},
                                         {{1, 1}},
                                         {{0, 0}, {5, 5}, {9, 9}},
                                         {{0, 0}, {0, 0}, {0, 0}},
                                         {{0, 0}, {9, 9}, {9, 0}, {0, 9}}};
  for (const auto& outline : outlines) root.add<Polygon>(Point{20, 20}, outline).stroke.width = 1;
  EXPECT_THAT(capture().at(40, 40), looksLike(blackPixel));
}

TEST_F(Drawing, ContainersClipWhenTurnedAndNested) {
  Group& arm = root.addGroup();
  arm.setPosition({100, 50});
  arm.rotation = 45;
  Container& outer = arm.add<Container>(Size{80, 20});
  addBox(outer, everywhere, red);
  Container& inner = outer.add<Container>(Size{10, 400});
  inner.rotation = -45;
  // Mirroring turns the corners of the clipped area the other way round, which must not empty it.
  inner.xScale = -1;
  addBox(inner, everywhere, green);
  addBox(root, {0, 0, 10, 10});

  const Bitmap picture = capture();
  EXPECT_THAT(picture.at(120, 70), looksLike(redPixel));
  EXPECT_THAT(picture.at(120, 50), looksLike(blackPixel));
  EXPECT_THAT(picture.at(135, 85), looksLike(blackPixel));
  // The inner container is upright again, 5 to each side of x 100. The pixel below at (100, 75) is
  // still inside it but outside the turned outer one, so both clips have to hold.
  EXPECT_THAT(picture.at(102, 58), looksLike(greenPixel));
  EXPECT_THAT(picture.at(100, 75), looksLike(blackPixel));
  // This box comes after the containers, and their clip must have ended by then.
  EXPECT_THAT(picture.at(5, 5), looksLike(whitePixel));
}

TEST_F(Drawing, ContainersThatMeetLeaveNoSeam) {
  Group& arm = root.addGroup();
  arm.setPosition({100, 50});
  arm.rotation = 17;
  for (const double x : {-40, 40}) {
    Container& half = arm.add<Container>(Size{80, 80});
    half.x = x;
    addBox(half, everywhere);
  }
  const Bitmap picture = capture();
  // The row crosses the line where the halves meet. If both softened their edges there, two half
  // covers would leave a quarter of the black showing.
  for (int x = 80; x < 120; ++x) EXPECT_THAT(picture.at(x, 55), looksLike(whitePixel));
}

TEST_F(Drawing, AMaskShowsByItsGreyAndHidesAllOutside) {
  Bitmap grey = Bitmap::filled(30, 20, whitePixel);
  paint(grey, {10, 0, 20, 20}, {128, 128, 128, 255});
  paint(grey, {20, 0, 30, 10}, blackPixel);
  save("mask.png", grey);
  platform.stage.background = {0, 0, 1};
  Group& group = root.addGroup();
  // The mask is drawn at double size about (30, 30) and moves with the group, so it covers 50 to
  // 110 across and 10 to 50 down. Its grey middle, 70 to 90, lets half of the red through.
  group.x = 50;
  addBox(group, everywhere, red);
  group.setMask("mask.png");
  *group.mask = {group.mask->texture, 30, 30, 2, 2};

  const Bitmap picture = capture();
  EXPECT_THAT(picture.at(60, 20), looksLike(redPixel));
  EXPECT_THAT(picture.at(80, 20), looksLike(128, 0, 127));
  EXPECT_THAT(picture.at(100, 20), looksLike(bluePixel));
  EXPECT_THAT(picture.at(100, 40), looksLike(redPixel));
  EXPECT_THAT(picture.at(49, 20), looksLike(bluePixel));
  EXPECT_THAT(picture.at(60, 50), looksLike(bluePixel));
}

TEST_F(Drawing, ASnapshotFlattensBeforeItsAlphaAndKeepsNoOldPixels) {
  Snapshot& outer = root.add<Snapshot>(Size{400, 200});
  outer.alpha = 0.5;
  addBox(outer, {0, 0, 60, 40}, red);
  Rectangle& front = addBox(outer, {30, 0, 90, 40}, green);
  Snapshot& inner = outer.add<Snapshot>(Size{400, 200});
  inner.alpha = 0.5;
  addBox(inner, {100, 50, 150, 90});
  addBox(inner, {100, 50, 150, 90});

  const Bitmap picture = capture();
  EXPECT_THAT(picture.at(10, 10), looksLike(128, 0, 0));
  // The green box hides the red one inside the snapshot before the alpha is applied, so no red
  // shines through.
  EXPECT_THAT(picture.at(45, 10), looksLike(0, 128, 0));
  // Two white boxes on top of each other flatten to plain white, and the alphas of both snapshots
  // leave a quarter: 64.
  EXPECT_THAT(picture.at(120, 70), looksLike(64, 64, 64));
  front.y += 50;
  // The green box has moved down from here, so a snapshot that was not cleared before its new
  // drawing would still show it.
  EXPECT_THAT(capture().at(75, 10), looksLike(blackPixel));
}

}  // namespace
}  // namespace jumblix

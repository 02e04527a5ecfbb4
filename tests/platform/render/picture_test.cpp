/*
 * Builds the small screen and the bitmaps that the picture tests work with. Tests paint areas of a
 * bitmap, save it into the resource folder, let the platform load it by name and compare single
 * pixels with looksLike.
 */
#include "platform/render/picture_test.hpp"

namespace jumblix {

void PrintTo(Pixel pixel, std::ostream* out) {
  *out << '(' << +pixel.r << ", " << +pixel.g << ", " << +pixel.b << ", " << +pixel.a << ')';
}

namespace {

// Alpha is not compared. A channel may be off by 4, so 124 passes for 128 and 123 does not.
MATCHER_P3(IsNear, r, g, b, "") {
  return std::max({std::abs(arg.r - r), std::abs(arg.g - g), std::abs(arg.b - b)}) <= 4;
}

}  // namespace

testing::Matcher<Pixel> looksLike(int r, int g, int b) {
  return IsNear(r, g, b);
}

testing::Matcher<Pixel> looksLike(Pixel pixel) {
  return looksLike(pixel.r, pixel.g, pixel.b);
}

// Right and bottom are exclusive: from 28 to 40 fills columns 28 to 39. The area is not clipped
// here, so it has to lie within the bitmap.
void paint(Bitmap& bitmap, const Rect& area, Pixel pixel) {
  for (int y = static_cast<int>(area.top); y < area.bottom; ++y) {
    for (int x = static_cast<int>(area.left); x < area.right; ++x) bitmap.at(x, y) = pixel;
  }
}

// OwnResources is the first base, so its folder exists by the time its path is copied for the
// options.
PictureTest::PictureTest(double pixelsPerUnit)
    : PlatformTest([&, folder = resources.path()](RuntimeOptions& options) {
        options.content = {.size = {200, 100}, .fullSizeFromPixels = 150};
        options.profile.pixels = {static_cast<int>(200 * pixelsPerUnit),
                                  static_cast<int>(100 * pixelsPerUnit)};
        options.profile.folders.resources = folder;
      }) {}

void PictureTest::save(const std::string& resource, const Bitmap& bitmap) const {
  ASSERT_TRUE(bitmap.savePng(pathOf(resource)));
}

ImageSheet PictureTest::trimmedSheet() {
  Bitmap bitmap = Bitmap::filled(64, 64, bluePixel);
  // The paint reaches 2 pixels beyond the frame, which spans 30 to 50, so smoothing at its edge
  // meets the same colour and not the blue.
  paint(bitmap, {28, 28, 40, 52}, redPixel);
  paint(bitmap, {40, 28, 52, 52}, greenPixel);
  save("sheet.png", bitmap);
  return {platform, "sheet.png", {{64, 64}, {{"corner", {30, 30, 50, 50}, {20, 20}, {40, 40}}}}};
}

Rectangle& PictureTest::addBox(Group& parent, const Rect& area, Color color) {
  Rectangle& box = parent.add<Rectangle>(area.centre(), area.size());
  box.fill = color;
  return box;
}

}  // namespace jumblix

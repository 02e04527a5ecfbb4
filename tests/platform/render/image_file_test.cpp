#include "platform/render/image_file.hpp"

#include <gtest/gtest.h>

#include "support/big_png.hpp"
#include "support/jpeg_files.hpp"

namespace jumblix {
namespace {

// Such a file of 4 MB held a picture of a megapixel for 40 seconds.
TEST(ImageFile, AProgressiveJpegOfTooManyScansIsRefused) {
  const std::optional<Bitmap> fair = decodeImage(manyScansJpeg(64, 40));
  ASSERT_TRUE(fair);
  EXPECT_EQ(fair->width, 64);
  EXPECT_EQ(fair->at(10, 10).a, 255);

  const std::string hostile = manyScansJpeg(64, 2000);
  EXPECT_TRUE(decodeImageSize(hostile));
  EXPECT_FALSE(decodeImage(hostile));
}

TEST(ImageFile, APictureShrinksToTheMeanOfWhatEachPixelCovers) {
  Bitmap greys = Bitmap::filled(3, 1);
  for (int x = 0; x < 3; ++x) {
    const auto level = static_cast<std::uint8_t>(90 * x);
    greys.at(x, 0) = {level, level, level, 255};
  }
  const Bitmap thirds = shrink(greys, 2, 1);
  EXPECT_EQ(thirds.at(0, 0), (Pixel{30, 30, 30, 255})) << "all of the first, half the second";
  EXPECT_EQ(thirds.at(1, 0), (Pixel{150, 150, 150, 255}));

  // A clear pixel beside a red one makes it fainter, not darker.
  Bitmap edge = Bitmap::filled(4, 4);
  for (int y = 0; y < 4; ++y) edge.at(0, y) = edge.at(1, y) = {255, 0, 0, 255};
  EXPECT_EQ(shrink(edge, 2, 2).at(0, 1), (Pixel{255, 0, 0, 255}));
  EXPECT_EQ(shrink(edge, 2, 2).at(1, 1).a, 0);
  EXPECT_EQ(shrink(edge, 1, 1).at(0, 0), (Pixel{255, 0, 0, 128}));
  EXPECT_EQ(shrink(edge, 8, 8).width, 4) << "never grows";
}

TEST(ImageFile, APictureFromOutsideComesNoLargerThanItsPlaceNeeds) {
  const std::string jpeg = manyScansJpeg(64, 1);
  const std::string png = clearPng(300, 200);
  struct Case {
    const std::string& bytes;
    PictureBounds bounds;
    std::optional<Size> expected;
  };
  const Case cases[] = {
      {jpeg, {64 * 64, Size{10, 10}}, Size{10, 10}},    // Decoded at a quarter, then shrunk.
      {jpeg, {64 * 64, Size{32, 32}}, Size{32, 32}},    // At a half.
      {jpeg, {64 * 64, Size{9.2, 100}}, Size{10, 64}},  // Each way apart, whole pixels.
      {png, {300 * 200, Size{30, 1000}}, Size{30, 200}},  {png, {300 * 200, {}}, Size{300, 200}},
      {png, {300 * 200 - 1, Size{30, 20}}, std::nullopt},  // Its header shows too many pixels.
      {std::string("garbage"), {1e6, {}}, std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<Bitmap> picture = decodePicture(c.bytes, c.bounds);
    ASSERT_EQ(picture.has_value(), c.expected.has_value());
    if (!picture) continue;
    EXPECT_EQ((Size{static_cast<double>(picture->width), static_cast<double>(picture->height)}),
              *c.expected);
  }
}

}  // namespace
}  // namespace jumblix

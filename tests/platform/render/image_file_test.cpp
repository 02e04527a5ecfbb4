#include "platform/render/image_file.hpp"

#include <gtest/gtest.h>

#include "support/many_scans_jpeg.hpp"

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

}  // namespace
}  // namespace jumblix

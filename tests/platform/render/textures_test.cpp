/*
 * Tests the way of a picture from its file to the screen: sharing and freeing, missing or damaged
 * files, sheets, downloads and art at half size. The tests write small PNG or JPEG files, some of
 * them spoilt on purpose, and check the captured pixels, the bytes in use or the journal. The last
 * ones trace the outline of a sheet's frame and compare it with the shape that was painted.
 */
#include "platform/display/textures.hpp"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include <jpeglib.h>

#include "platform/display/image.hpp"
#include "platform/display/sprite.hpp"
#include "platform/render/picture_test.hpp"

namespace jumblix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The bitmap is taken by value because libjpeg wants rows that are not const. JPEG has no alpha,
// so that channel is dropped.
void saveJpeg(const std::string& path, Bitmap bitmap) {
  jpeg_error_mgr errors{};
  jpeg_compress_struct jpeg{.err = jpeg_std_error(&errors)};
  jpeg_create_compress(&jpeg);
  std::FILE* file = std::fopen(path.c_str(), "wb");
  jpeg_stdio_dest(&jpeg, file);
  jpeg.image_width = bitmap.width;
  jpeg.image_height = bitmap.height;
  jpeg.input_components = 4;
  jpeg.in_color_space = JCS_EXT_RGBA;
  // The defaults depend on the colour space of the input, so they have to be set after it.
  jpeg_set_defaults(&jpeg);
  jpeg_start_compress(&jpeg, TRUE);
  for (int y = 0; y < bitmap.height; ++y) {
    // Points at the first pixel of the row and relies on the row's pixels lying one after another
    // as four bytes each.
    JSAMPROW row = &bitmap.at(0, y).r;
    jpeg_write_scanlines(&jpeg, &row, 1);
  }
  // Writes out what is still buffered, so it has to come before the file is closed.
  jpeg_finish_compress(&jpeg);
  jpeg_destroy_compress(&jpeg);
  std::fclose(file);
}

// The file has to be longer than 40 bytes, or the unsigned subtraction wraps round to a huge size.
void cutShort(const std::string& path) {
  std::filesystem::resize_file(path, std::filesystem::file_size(path) - 40);
}

using Pictures = PictureTest;

TEST_F(Pictures, AreSharedAndFreedWithTheirLastUser) {
  save("a.png", Bitmap::filled(10, 20));
  Image& first = root.add<Image>("a.png");
  Image& second = root.add<Image>("a.png");
  const Handle<Image> kept = second;
  // One texture of 10 by 20 pixels at 4 bytes each is 800 bytes, although two images use it.
  EXPECT_EQ(platform.textures.bytes(), 800U);
  first.remove();
  step();
  EXPECT_EQ(platform.textures.bytes(), 800U);
  second.remove();
  step();
  EXPECT_EQ(platform.textures.bytes(), 0U);
}

TEST_F(Pictures, ThatAreMissingOrDamagedShowNothingAndAreReported) {
  std::ofstream(pathOf("text.png")) << "not a picture";
  std::ofstream(pathOf("empty.png")).flush();
  save("short.png", Bitmap::filled(99, 99, redPixel));
  cutShort(pathOf("short.png"));
  for (const char* path : {"none.png", "text.png", "empty.png", "../up.png"}) {
    EXPECT_FALSE(root.add<Image>(path, Size{50, 50}).loaded());
  }
  root.add<Image>("short.png");

  EXPECT_THAT(capture().at(5, 5), looksLike(blackPixel));
  // A second picture must not report anything again: the list below has each path once, in the
  // order in which the images were added.
  capture();
  EXPECT_THAT(journaled(Journal::Type::missing),
              ElementsAre("none.png", "text.png", "empty.png", "../up.png", "short.png"));
}

TEST_F(Pictures, OfWhichASheetUsesOnlyTheTopCanStillBeShownWhole) {
  Bitmap bitmap = Bitmap::filled(64, 96, bluePixel);
  paint(bitmap, {0, 0, 64, 10}, redPixel);
  paint(bitmap, {0, 10, 64, 20}, greenPixel);
  save("sheet.png", bitmap);
  // The frame needs only the top 20 of the 96 rows. The colours change at row 10, so a texture
  // scaled to the wrong height would show at rows 9 and 10.
  const ImageSheet sheet(platform, "sheet.png",
                         {{64, 96}, {{"top", {0, 0, 64, 20}, {}, {64, 20}}}});
  root.add<Sprite>(sheet, 1).setPosition({32, 10});
  const auto expectFrame = [](const Bitmap& picture) {
    EXPECT_THAT(picture.at(30, 9), looksLike(redPixel));
    EXPECT_THAT(picture.at(30, 10), looksLike(greenPixel));
    EXPECT_THAT(picture.at(30, 19), looksLike(greenPixel));
  };
  expectFrame(capture());

  // This image needs all the rows of the same file, down to the blue one read at 95. The sprite
  // that already shows must look as before.
  root.add<Image>("sheet.png").setPosition({132, 48});
  expectFrame(capture());
  EXPECT_THAT(capture().at(130, 95), looksLike(bluePixel));
}

TEST_F(Pictures, ThatWereDownloadedAreDecodedByContentAndAtOnce) {
  const std::string file = *platform.files.locate(Folder::temporary, "banner.png");
  const auto load = [&] {
    return root.add<Image>("banner.png", std::nullopt, Folder::temporary).loaded();
  };
  // The name ends in .png but the content is JPEG, so the decoder cannot be chosen by name.
  saveJpeg(file, Bitmap::filled(200, 200, {200, 100, 50, 255}));
  EXPECT_TRUE(load());
  cutShort(file);
  // The file is read anew, so the cut is noticed although the first image still holds the whole
  // picture, which stays on the screen.
  EXPECT_FALSE(load());
  EXPECT_THAT(capture().at(5, 5), looksLike(200, 100, 50));
}

// At half a pixel to a unit the screen has 100 by 50 pixels, and files whose names end in -x05 are
// preferred.
class HalfSizeArt : public PictureTest {
protected:
  HalfSizeArt() : PictureTest(0.5) {}
};

TEST_F(HalfSizeArt, IsPreferredButSizesStayThoseOfTheFullSet) {
  save("both.png", Bitmap::filled(41, 41, redPixel));
  // Half of 41 is rounded up to 21, so a size worked out by doubling would be 42. The expected 41
  // is that of the full file.
  save("both-x05.png", Bitmap::filled(21, 21, greenPixel));
  save("full.png", Bitmap::filled(8, 8, redPixel));
  const Image& both = root.add<Image>("both.png");
  EXPECT_EQ(both.size(), (Size{41, 41}));
  EXPECT_EQ(both.describe().image, "both.png");
  EXPECT_THAT(capture().at(5, 5), looksLike(greenPixel));
  EXPECT_EQ(root.add<Image>("full.png").size(), (Size{8, 8}));
  // Falling back on the full file is normal and not reported.
  EXPECT_THAT(journaled(Journal::Type::missing), IsEmpty());
}

TEST_F(HalfSizeArt, OutlinesFollowTheLargestPatchInTheLayoutsUnits) {
  Bitmap bitmap = Bitmap::filled(50, 50);
  // The file has half the layout's size, so the first frame covers pixels 10 to 45 and leaves out
  // this strip. The crumb is inside the frame but is not the largest patch.
  paint(bitmap, {0, 0, 50, 10}, bluePixel);   // Another frame.
  paint(bitmap, {40, 12, 43, 15}, redPixel);  // A crumb.
  paint(bitmap, {10, 10, 20, 40}, redPixel);  // An L, with a hole.
  paint(bitmap, {20, 30, 35, 40}, redPixel);
  paint(bitmap, {13, 20, 16, 25}, {});
  save("foods-x05.png", bitmap);
  const ImageSheet sheet(
      platform, "foods.png",
      {{100, 100},
       {{"l", {20, 20, 90, 90}, {5, 7}, {80, 80}}, {"clear", {0, 90, 10, 100}, {}, {10, 10}}}});

  // Pixels are doubled, taken from the frame's corner and moved by the trim. The lower right
  // corner of the L at pixel (35, 40) is (70, 80) in the layout, which gives (70 - 20 + 5, 80 - 20
  // + 7) = (55, 67). The hole adds no points.
  const Point corners[] = {{5, 7}, {25, 7}, {25, 47}, {55, 47}, {55, 67}, {5, 67}};
  EXPECT_THAT(sheet.traceOutline(1, 2), testing::ElementsAreArray(corners));
  // Frame 2 has nothing painted in it and frame 3 does not exist; both give no outline.
  EXPECT_THAT(sheet.traceOutline(2, 2), IsEmpty());
  EXPECT_THAT(sheet.traceOutline(3, 2), IsEmpty());
}

TEST_F(Pictures, ARoundOutlineHasFewPointsAndStaysNearTheEdge) {
  Bitmap disc = Bitmap::filled(120, 120);
  for (int i = 0; i < 120 * 120; ++i) {
    const int row = i / 120;
    // Measured between pixel centres, the middle is at 59.5, which is 60 when counted from the
    // pixels' edges as the outline is.
    if (std::hypot(i % 120 - 59.5, row - 59.5) <= 50) disc.pixels[i] = redPixel;
  }
  save("disc.png", disc);
  const ImageSheet sheet(platform, "disc.png",
                         {{120, 120}, {{"disc", {0, 0, 120, 120}, {}, {120, 120}}}});

  const std::vector<Point> outline = sheet.traceOutline(1, 2);
  EXPECT_THAT(outline.size(), testing::AllOf(testing::Gt(8U), testing::Lt(30U)));
  for (std::size_t i = 0; i < outline.size(); ++i) {
    // The middle of a side is where a coarse outline strays furthest inwards. Nine even corners on
    // the circle would put it about 47 from the centre, which fails.
    const Point between = (outline[i] + outline[(i + 1) % outline.size()]) / 2;
    EXPECT_NEAR((between - Point{60, 60}).length(), 50, 2.5);
  }
}

}  // namespace
}  // namespace jumblix

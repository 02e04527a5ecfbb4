/*
 * Compiles small folders of SVG frames into sheets and checks the written PNG against its JSON
 * descriptor. The tests write frames and a sheet.json into a ScratchProject, compile, and look up
 * rectangles in the descriptor to see which pixels lie there. Flat colours from flood let isAll
 * tell a frame from its neighbours and from the gaps.
 */
#include <gmock/gmock.h>

#include "content/scratch_project.hpp"

namespace jumblix::content {
namespace {

using Json = nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Reads the low 24 bits and ignores the top byte, so a pixel value with alpha works too:
// 0xFF0B1D07 gives rgb(11,29,7). The rectangle is larger than the frames here, which clip it.
std::string flood(std::uint32_t rgb) {
  return "<rect width='999' height='999' fill='rgb(" + std::to_string(rgb >> 16 & 255) + "," +
         std::to_string(rgb >> 8 & 255) + "," + std::to_string(rgb & 255) + ")'/>";
}

PixelRect rectOf(const Json& frame) {
  return {frame["x"], frame["y"], frame["width"], frame["height"]};
}

bool isAll(const Image& image, PixelRect area, std::uint32_t pixel) {
  const Image part = image.cropped(area);
  return std::ranges::count(part.pixels(), pixel) == std::ssize(part.pixels());
}

TEST(Sheet, FilteringFindsOnlyAFramesOwnColourInBothArtSets) {
  ScratchProject tree;
  // The largest product, 23 * 0x0B1D07, still fits into 24 bits, so the 24 colours all differ.
  const auto colourOf = [](int i) { return 0xFF000000 | (i * 0x0B1D07 & 0xFFFFFF); };
  for (int i = 0; i < 24; ++i) {
    // Counting from 10 keeps the names at two digits, so that their alphabetical order is that of
    // i, by which the frames are looked up below.
    tree.writeSvg("s.sheet/f" + std::to_string(10 + i) + ".svg", 9 + i * 7 % 40, 9 + i * 11 % 37,
                  flood(colourOf(i)));
  }
  tree.write("content/s.sheet/sheet.json", R"({"form": "sprite"})");
  ASSERT_THAT(tree.compile().errors, IsEmpty());

  const Json descriptor = tree.json("s.sheet.json");
  EXPECT_EQ(descriptor["png"], "s.png");
  for (const auto& [set, file] : {std::pair{"full", "s.png"}, {"half", "s-x05.png"}}) {
    const Image image = tree.image(file);
    EXPECT_EQ(descriptor[set]["width"], image.width());
    EXPECT_EQ(descriptor[set]["height"], image.height());
    for (int i = 0; i < 24; ++i) {
      const PixelRect r = rectOf(descriptor[set]["frames"][i]);
      // The ring of pixels around the rectangle must have the frame's colour as well, because
      // filtering at an edge mixes in the neighbouring pixel.
      EXPECT_TRUE(isAll(image, {r.x - 1, r.y - 1, r.width + 2, r.height + 2}, colourOf(i)))
          << set << " frame " << i;
    }
  }
}

TEST(Sheet, TrimmedFramesKeepTheirPlaceAndEqualOnesShareARectangle) {
  ScratchProject tree;
  tree.writeSvg("s.sheet/a.svg", 200, 100,
                "<rect x='51' y='21' width='9' height='7' fill='#f00'/>");
  tree.writeSvg("s.sheet/a-2.svg", 200, 100,
                "<rect x='91' y='41' width='9' height='7' fill='#f00'/>");
  tree.writeSvg("s.sheet/more/empty.svg", 200, 100, "");
  tree.write("content/s.sheet/sheet.json", R"({"trim": true})");
  ASSERT_THAT(tree.compile().errors, IsEmpty());

  const Json descriptor = tree.json("s.sheet.json");
  EXPECT_EQ(descriptor["names"], Json({"a", "a-2", "more/empty"}));
  EXPECT_FALSE(descriptor.contains("png") || descriptor.contains("half"));
  const Json& frames = descriptor["full"]["frames"];
  // The two drawings differ only in where their ink lies, so trimming leaves equal pixels.
  EXPECT_EQ(rectOf(frames[0]), rectOf(frames[1]));
  EXPECT_EQ(frames[1]["sourceWidth"], 200);
  // A trimmed frame may keep a margin, so the ink is searched for and compared with its place in
  // the source: if sourceX were 90, ink from 91 would start in column 1.
  const PixelRect ink = tree.image("s.png").cropped(rectOf(frames[1])).inkBounds();
  EXPECT_EQ(ink, (PixelRect{91 - int(frames[1]["sourceX"]), 41 - int(frames[1]["sourceY"]), 9, 7}));
}

TEST(Sheet, KeepsFixedRectanglesCutsAndOrder) {
  ScratchProject tree;
  tree.writeSvg("s.sheet/free.svg", 30, 30, flood(0x0000FF));
  tree.writeSvg("s.sheet/pinned.svg", 90, 90, flood(0xFF0000));
  // The cut of pinned ends at x = 65 and leaves 63 of the 128 columns, enough for free, which is
  // 30 wide. Being listed puts pinned first, although free comes earlier in the alphabet.
  tree.write("content/s.sheet/sheet.json", R"({"size": [128, 64], "order": ["pinned"],
      "at": {"pinned": [4, 5]}, "cut": {"pinned": [0, 0, 61, 40]}})");
  ASSERT_THAT(tree.compile().errors, IsEmpty());

  const Json frames = tree.json("s.sheet.json")["full"]["frames"];
  EXPECT_EQ(rectOf(frames[0]), (PixelRect{4, 5, 61, 40}));
  EXPECT_EQ(frames[0]["sourceHeight"], 90);
  EXPECT_TRUE(isAll(tree.image("s.png"), rectOf(frames[0]), 0xFFFF0000));
  EXPECT_TRUE(isAll(tree.image("s.png"), rectOf(frames[1]), 0xFF0000FF));
}

TEST(Sheet, AWrongManifestFailsTheBuild) {
  // Two frames of 40 x 40 need 80 pixels side by side, and placed at 4 and 20 they overlap.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"size": [64, 64]})", "do not fit into 64 x 64"},
      {R"({"at": {"a": [4, 4], "b": [20, 20]}})", "do not fit"},
      {R"({"cut": {"a": [0, 0, 41, 40]}})", "frame a: the cut reaches outside"},
      {R"({"order": ["c"]})", "there is no c.svg"},
      {R"({"shapes": ["c"]})", "does not exist"},
      {R"({"trimm": true})", "unknown key trimm"}};
  ScratchProject tree;
  tree.writeSvg("s.sheet/a.svg", 40, 40, flood(0xFF0000));
  tree.writeSvg("s.sheet/b.svg", 40, 40, flood(0x00FF00));
  for (const auto& [manifest, reason] : cases) {
    tree.write("content/s.sheet/sheet.json", manifest);
    EXPECT_THAT(tree.compile().errors, ElementsAre(HasSubstr(reason)));
    EXPECT_FALSE(tree.has("s.png"));
  }
}

TEST(Sheet, AHiddenSolidDecidesTheShapeButIsNotDrawn) {
  ScratchProject tree;
  tree.writeSvg("s.sheet/glass.svg", 100, 60,
                flood(0x0000FF) + "<path id='solid' display='none' d='M10,40H90V60H10Z'/>");
  tree.write("content/s.sheet/sheet.json", R"({"shapes": true})");
  ASSERT_THAT(tree.compile().errors, IsEmpty());

  const Json pieces = tree.json("s.shapes.json")["glass"];
  ASSERT_EQ(pieces.size(), 1U);
  // Points count from the frame's centre, (50, 30), so the corner (10, 40) becomes (-40, 10). The
  // matcher ignores order, so the outline may start at any corner.
  EXPECT_THAT(pieces[0].get<std::vector<double>>(),
              testing::UnorderedElementsAre(-40, 10, 40, 10, 40, 30, -40, 30));
  EXPECT_TRUE(isAll(tree.image("s.png"), {4, 4, 100, 60}, 0xFF0000FF));
}

}  // namespace
}  // namespace jumblix::content

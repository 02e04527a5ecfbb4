/*
 * Writes small sheets with their descriptors into the test's folder and checks the size and scale
 * of what is made from them. The fixture is not a foundation test itself, so each case can start a
 * game with its own screen size after the files are in place.
 */
#include "foundation/sprites/sheet_info.hpp"

#include <gmock/gmock.h>

#include "foundation/display/placement.hpp"
#include "foundation/own_resources.hpp"
#include "platform/render/bitmap.hpp"

namespace jumblix {
namespace {

constexpr PixelSize smallScreen{1024, 768};
constexpr PixelSize largeScreen{2048, 1536};

class Sheets : public testing::Test, protected OwnResources {
protected:
  // The text in form completes the descriptor: it has to begin with a comma or be empty, and the
  // closing brace is added here. Frame b is a trimmed one, 20 by 10 cut from 24 by 16, so a size
  // of 24 shows that the untrimmed size is used. The stream is a temporary, so the file is closed
  // before anyone reads it.
  void addSheet(std::string_view form) const {
    Bitmap::filled(64, 64).savePng(pathOf("s.png"));
    Bitmap::filled(32, 32).savePng(pathOf("s-x05.png"));
    std::ofstream(pathOf("s.sheet.json")) << R"({"name": "s_test", "names": ["a", "b"],
      "full": {"width": 64, "height": 64, "frames": [{"x": 0, "y": 0, "width": 8, "height": 8},
        {"x": 8, "y": 0, "width": 20, "height": 10,
         "sourceX": 2, "sourceY": 4, "sourceWidth": 24, "sourceHeight": 16}]})"
                                          << form << "}";
  }

  const std::string spriteForm = R"(, "png": "s.png",
    "half": {"width": 32, "height": 32, "frames": [{"x": 0, "y": 0, "width": 4, "height": 4},
      {"x": 4, "y": 0, "width": 10, "height": 5,
       "sourceX": 1, "sourceY": 2, "sourceWidth": 12, "sourceHeight": 8}]})";
};

TEST_F(Sheets, AFrameCoversTheSameUnitsInEveryFormAndArtSet) {
  const std::tuple<std::string, PixelSize, double> cases[] = {
      {spriteForm, largeScreen, 1},
      {spriteForm, smallScreen, 2},
      {spriteForm + R"(, "singleResolution": true)", smallScreen, 1},
      {"", smallScreen, 1},
  };
  // The small screen takes the half frame, 12 by 8, and scales it by 2 to the same 24 by 16. With
  // singleResolution, or with no half at all, the full frame is used there at scale 1.
  for (const auto& [form, screen, scale] : cases) {
    addSheet(form);
    TestFoundation game(inUse(screen));
    const SheetInfo sheet(game.platform, "s.png");
    const Sprite& still = sheet.createSingleObj(game.root, "b");
    EXPECT_EQ(still.xScale, scale);
    EXPECT_EQ(Size(ws(still), hs(still)), Size(24, 16));
    EXPECT_EQ(ws(sheet.createSprite(game.root, {{"run", sheet.frames({"b", "a"})}})), 24);
    EXPECT_EQ(sheet.createImage(game.root, "b").width(), 24);
    EXPECT_THAT(game.journaled(Journal::Type::missing), testing::IsEmpty());
  }
}

TEST_F(Sheets, AnUnknownFrameOrADamagedDescriptorGivesAnEmptySprite) {
  addSheet(spriteForm);
  TestFoundation game(inUse());
  EXPECT_EQ(createSingleObj(game.root, "s.png", "c").size(), Size{});
  EXPECT_THAT(game.journaled(Journal::Type::log),
              testing::Contains("ERROR: In s_test there is no sprite frame named\tc"));

  // This half has no frames against two in the full set, so the descriptor as a whole is reported
  // missing, and then the frame asked for.
  addSheet(R"(, "half": {"frames": []})");
  EXPECT_EQ(createSingleObj(game.root, "s.png", "a").size(), Size{});
  EXPECT_THAT(game.journaled(Journal::Type::missing),
              testing::ElementsAre("s.png:c", "s.sheet.json", "s.png:a"));
}

}  // namespace
}  // namespace jumblix

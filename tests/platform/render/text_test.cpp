/*
 * Tests how texts are measured, wrapped, aligned, rimmed and drawn, and which font they fall back
 * on. The screen has two pixels to a unit, and its fonts folder starts out empty, so a test first
 * installs the system fonts that it needs as links. Sizes are read from the text itself; what is
 * really drawn is found by capturing the screen and looking for bright pixels or comparing whole
 * pictures.
 */
#include "platform/display/text.hpp"

#include <filesystem>
#include <fstream>

#include "platform/render/picture_test.hpp"

namespace jumblix {
namespace {

using testing::ElementsAre;

class Texts : public PictureTest {
protected:
  static constexpr double scale = 2;

  Texts() : PictureTest(scale) { std::filesystem::create_directory(pathOf("fonts")); }

  // The paths are relative to the system's font folder. The links drop the subfolder, so two fonts
  // with the same file name would collide.
  void install(std::initializer_list<std::filesystem::path> fonts) {
    for (const auto& font : fonts) {
      std::filesystem::create_symlink("/usr/share/fonts/truetype" / font,
                                      pathOf("fonts") / font.filename());
    }
  }
  void installLatin() {
    install({"quicksand/Quicksand-Medium.ttf", "quicksand/Quicksand-Bold.ttf"});
  }

  /// In units.
  Rect inkOnScreen() {
    const Bitmap picture = capture();
    std::vector<Point> ink;
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) {
        // Only the red channel is looked at, so white and red ink count and black does not. Points
        // are pixel centres, so the box is a quarter of a unit inside the true edge on each side.
        // Without ink it is an empty Rect.
        if (picture.at(x, y).r > 128) ink.push_back(Point{x + 0.5, y + 0.5} / scale);
      }
    }
    return boxAround(ink);
  }

  std::vector<Pixel> pictureOf(const std::string& words, std::string_view font = systemFont) {
    // The text is owned by this call and gone when it returns, so the next picture does not
    // contain it.
    const Owned<Text> text = root.add<Text>(TextParams{words, {100, 50}, std::string(font)});
    return capture().pixels;
  }
};

TEST_F(Texts, AreMeasuredAtOnceAndWrap) {
  installLatin();
  Text& text = root.add<Text>(TextParams{.text = "one", .fontSize = 20});
  const Size word = text.size();
  EXPECT_NEAR(word.height, 25, 1);
  text.setText("one one one");
  // The two spaces make the line wider than three single words.
  EXPECT_GT(text.width(), 3 * word.width);
  text.setText("one");
  text.setFontSize(40);
  EXPECT_NEAR(text.width(), 2 * word.width, 0.1);

  const Text& wrapped =
      root.add<Text>(TextParams{.text = "one one one", .fontSize = 20, .width = 50});
  // The width is the one that was asked for, not that of the ink. At 50 units one word fits on a
  // line, which makes three lines.
  EXPECT_EQ(wrapped.width(), 50);
  EXPECT_NEAR(wrapped.height(), 3 * word.height, 0.1);
}

TEST_F(Texts, ARimLiesRoundTheLettersAndMovesNothing) {
  installLatin();
  const auto inkWith = [this](std::optional<TextRim> rim) {
    const Owned<Text> text =
        root.add<Text>(TextParams{.text = "10", .position = {100, 50}, .rim = rim});
    return inkOnScreen();
  };
  const Rect plain = inkWith({});
  const Rect pale = inkWith(TextRim{5, white});
  EXPECT_NEAR(pale.left, plain.left - 5, 0.6);
  EXPECT_NEAR(pale.bottom, plain.bottom + 5, 0.6);
  // A black rim cannot be seen on the black screen, so the ink is that of the letters alone, and
  // its edge shows that the rim has not moved them.
  EXPECT_NEAR(inkWith(TextRim{5, black}).left, plain.left, 0.6);
}

TEST_F(Texts, AlignInTheirBoxAndAreCutOffBelowIt) {
  installLatin();
  const struct {
    TextAlign align;
    double centre;
  } cases[] = {{TextAlign::left, 27}, {TextAlign::center, 100}, {TextAlign::right, 173}};
  // The box spans 20 to 180 across and 30 to 70 down. Four lines of about 25 units would reach
  // 130, so ink that ends at 70 shows the cut.
  for (const auto& [align, centre] : cases) {
    const Owned<Text> text = root.add<Text>(TextParams{.text = "H\nH\nH\nH",
                                                       .position = {100, 50},
                                                       .fontSize = 20,
                                                       .width = 160,
                                                       .height = 40,
                                                       .align = align});
    const Rect ink = inkOnScreen();
    EXPECT_NEAR(ink.centre().x, centre, 2);
    EXPECT_NEAR(ink.top, 36, 2);
    EXPECT_NEAR(ink.bottom, 70, 1);
  }
}

TEST_F(Texts, StayCrispAtAnyScaleAndPlace) {
  installLatin();
  Text& text = root.add<Text>(
      TextParams{.text = "I", .position = {100.3, 50.2}, .fontSize = 20, .color = {1, 0, 0}});
  // Row 100 is at 50 units, through the middle of the letter. A stretched picture would have wide
  // soft edges at zoom 4; a crisp one has at most one soft pixel on either side of the stem, which
  // is then at least 8 solid pixels wide.
  for (const double zoom : {1.0, 4.0}) {
    text.setScale(zoom);
    const Bitmap picture = capture();
    int solid = 0;
    int soft = 0;
    for (int x = 0; x < picture.width; ++x) {
      const Pixel pixel = picture.at(x, 100);
      solid += pixel.r > 250 && pixel.g == 0;
      soft += pixel.r > 4 && pixel.r <= 250;
    }
    EXPECT_GE(solid, 2 * zoom);
    EXPECT_LE(soft, 2);
  }
}

// One far from the screen gives its picture back, as the rows of a long list do.
TEST_F(Texts, ComeBackWhole) {
  installLatin();
  Text& text = root.add<Text>(TextParams{.text = "Back", .position = {100, 50}});
  const std::vector<Pixel> shown = capture().pixels;
  for (const double away : {300.0, 30'000.0}) {
    text.x = away;
    // This capture draws the screen while the text is away. Without it the text would be back
    // before anything had noticed.
    capture();
    text.x = 100;
    EXPECT_EQ(capture().pixels, shown) << away;
  }
}

TEST_F(Texts, FallBackOnTheFaceOfTheirLanguage) {
  installLatin();
  install({"wqy/wqy-microhei.ttc", "motoya-l-maruberi/MTLmr3m.ttf"});
  EXPECT_TRUE(pictureOf("a") != pictureOf("a", systemFontBold));
  // This character has one code point but is drawn differently in Chinese and Japanese fonts, so
  // the picture tells which face was chosen. This first one is taken before any language is set,
  // and must equal the one for zh-hans.
  const auto chinese = pictureOf("a直");
  platform.fonts.setLanguage("ja");
  EXPECT_TRUE(pictureOf("a直") != chinese);
  platform.fonts.setLanguage("zh-hans");
  EXPECT_TRUE(pictureOf("a直") == chinese);
}

TEST_F(Texts, SurviveBadFontsAndBadBytes) {
  std::ofstream(pathOf("fonts/bad.ttf")) << "not a font";
  installLatin();
  // The byte ff never occurs in UTF-8, and c3 starts a sequence that breaks off here. The text
  // must still have a width, with another font in place of the unknown one.
  EXPECT_GT(root.add<Text>(TextParams{.text = "a\xff\xc3", .font = "Unknown"}).width(), 0);
  EXPECT_THAT(journaled(Journal::Type::missing), ElementsAre("Unknown", "fonts/bad.ttf"));
}

TEST_F(Texts, ShowNothingWithoutAnyFont) {
  root.add<Text>(TextParams{.text = "Hello", .position = {100, 50}});
  // The fonts folder exists but is empty. No ink gives the empty box, and the journal names the
  // folder once.
  EXPECT_EQ(inkOnScreen(), Rect{});
  EXPECT_THAT(journaled(Journal::Type::missing), ElementsAre("fonts"));
}

}  // namespace
}  // namespace jumblix

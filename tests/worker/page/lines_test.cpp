/*
 * Renders short pieces of HTML to a 1024x768 bitmap and judges the layout of lines from the pixels
 * alone. Small helpers turn areas of the picture into boxes of dark pixels, then into lines and
 * words, and cut pixels out for exact comparison. Expected results mostly come from a second
 * drawing that should look the same by other means, such as margins in place of letter spacing, so
 * few of the font's own measures are written down. The fixture wraps each snippet in a body of
 * fixed size and no margins, which is why positions such as 200 or 400 can be stated outright.
 */
#include <algorithm>
#include <optional>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/display/text.hpp"
#include "platform/files/files.hpp"
#include "platform/render/bitmap.hpp"
#include "support/platform_test.hpp"
#include "worker/page/page.hpp"
#include "worker/page/page_html.hpp"

namespace jumblix {
namespace {

// Compared exactly, unlike `isInk`: a square bullet must have this value in each of its pixels, so
// a half-covered edge fails.
constexpr Pixel black{0, 0, 0, 255};

/// Left, top, right and bottom, the last two beyond it.
struct Box {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  bool operator==(const Box&) const = default;
  int width() const { return right - left; }
  int height() const { return bottom - top; }
  // Rounds down, so rows 10 to 15 give 12; comparisons of two middles need a tolerance of 1.
  int middle() const { return (top + bottom) / 2; }
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of `Box`
// for failures to show coordinates.
void PrintTo(const Box& box, std::ostream* out) {
  *out << fmt::format("({}, {})-({}, {})", box.left, box.top, box.right, box.bottom);
}

/// Its rows, whatever they hold.
std::vector<std::pair<int, int>> rowsOf(const std::vector<Box>& boxes) {
  // Left and right are dropped because justifying changes them, while the rows stay put as long as
  // the lines break at the same words.
  std::vector<std::pair<int, int>> rows;
  for (const Box& box : boxes) rows.emplace_back(box.top, box.bottom);
  return rows;
}

// All three channels must be dark. The #ddd box in `markedLines` (221 a channel) is therefore
// blank to these helpers, as are the faint edges of smoothed letters.
bool isInk(Pixel pixel) {
  return pixel.r < 160 && pixel.g < 160 && pixel.b < 160;
}

/// The box of the ink within `area`; none where there is none.
std::optional<Box> inkIn(const Bitmap& picture, Box area) {
  std::optional<Box> ink;
  // Clamped to the picture, so `area` may reach beyond it; an empty area gives none.
  for (int y = std::max(area.top, 0); y < std::min(area.bottom, picture.height); ++y) {
    for (int x = std::max(area.left, 0); x < std::min(area.right, picture.width); ++x) {
      if (!isInk(picture.at(x, y))) continue;
      if (!ink) ink = Box{x, y, x + 1, y + 1};
      // Right and bottom are one past the pixel: a single dark pixel at (3, 4) gives (3, 4)-(4,
      // 5).
      ink = Box{std::min(ink->left, x), std::min(ink->top, y), std::max(ink->right, x + 1),
                std::max(ink->bottom, y + 1)};
    }
  }
  return ink;
}

/// Where there must be some.
Box inkOf(const Bitmap& picture, Box area) {
  // `value()` throws where there is no ink, which fails the test at once instead of letting it go
  // on with an empty box.
  return inkIn(picture, area).value();
}

// Nothing is clamped here, so the box must lie within the picture. The pixels come row by row
// without their width.
std::vector<Pixel> crop(const Bitmap& picture, Box box) {
  std::vector<Pixel> pixels;
  for (int y = box.top; y < box.bottom; ++y) {
    for (int x = box.left; x < box.right; ++x) pixels.push_back(picture.at(x, y));
  }
  return pixels;
}

/// The rows that hold ink in `area`, one box for each run of them.
std::vector<Box> linesIn(const Bitmap& picture, Box area) {
  std::vector<Box> lines;
  for (int y = area.top; y < area.bottom; ++y) {
    // Each row is searched alone and joined to the last box only if that box ends right above it:
    // ink on rows 5, 6 and 9 gives boxes 5-7 and 9-10. A letter in separate parts, such as a lone
    // "i", would count as two lines; the tests draw only "x" and "m" where they use this.
    const std::optional<Box> row = inkIn(picture, {area.left, y, area.right, y + 1});
    if (!row) continue;
    if (!lines.empty() && lines.back().bottom == y) {
      lines.back() = {std::min(lines.back().left, row->left), lines.back().top,
                      std::max(lines.back().right, row->right), y + 1};
    } else {
      lines.push_back(*row);
    }
  }
  return lines;
}

/// The runs of ink along a line, each a word where the gaps between them are wider than `gap`.
std::vector<Box> wordsIn(const Bitmap& picture, Box line, int gap) {
  std::vector<Box> words;
  for (int x = line.left; x < line.right; ++x) {
    if (!inkIn(picture, {x, line.top, x + 1, line.bottom})) continue;
    // The difference is the number of blank columns. With a `gap` of 3 and a word ending at 10,
    // ink at column 13 still belongs to it, while ink at 14 starts a new word.
    if (!words.empty() && x - words.back().right <= gap) {
      words.back().right = x + 1;
    } else {
      words.push_back({x, line.top, x + 1, line.bottom});
    }
  }
  // Until here each word has the height of the whole line; this shrinks it to its own ink, which
  // it surely has.
  for (Box& word : words) word = inkOf(picture, word);
  return words;
}

/// Pages in a viewport of 1024x768 drawn pixel for pixel, in 20 px text without margins.
class LinesTest : public PlatformTest {
protected:
  // The body is left open, so a `<style>` or `<meta>` at the head of `html` lands inside it. A
  // failed drawing is reported but does not stop the test, and the picture is returned all the
  // same.
  Bitmap draw(const std::string& html) {
    const Page page(fonts, "http://pages.example/pages/index",
                    "<body style='margin: 0; font-size: 20px'>" + html, "", {1024, 768});
    Bitmap picture = Bitmap::filled(1024, 768);
    EXPECT_TRUE(page.draw(0, 1024, 768, std::as_writable_bytes(std::span(picture.pixels))));
    return picture;
  }

  /// Where the ink of `text` lies against the bottom of an "x" set after it, and its pixels.
  struct Marker {
    // Positive where the ink hangs below the baseline, negative where it ends above it.
    int fromBaseline;
    std::vector<Pixel> pixels;
  };
  // The 300 px margin puts the "x" to the right of column 290 whatever the text, so the two areas
  // can be searched apart. The text itself must end before 290 and stay within the top 100 rows on
  // one line.
  Marker asText(const std::string& text) {
    const Bitmap drawn =
        draw(fmt::format("<p style='margin: 0'>{}<span style='margin-left: 300px'>x</span>", text));
    const Box ink = inkOf(drawn, {0, 0, 290, 100});
    return {ink.bottom - inkOf(drawn, {290, 0, 1024, 100}).bottom, crop(drawn, ink)};
  }

  Fonts fonts{*platform.files.locate(Folder::resources, "fonts")};
};

/// Each item holds an "x" at the right of its list's 200 px of padding, on a first line of some
/// kind, and the marker stands left of it.
struct MarkedLine {
  const char* kind;
  const char* item;
};
// Each kind moves the baseline of the first line by other means: a line height of 3 makes 60 px at
// this text size, the inline box is 60 px high, and the paragraph puts the line in a child block.
constexpr MarkedLine markedLines[] = {
    {"plain", "<li>x"},
    {"tall", "<li style='line-height: 3'>x"},
    {"beside a tall box",
     "<li><span style='display: inline-block; width: 10px; height: 60px; background: #ddd'>"
     "</span>x"},
    {"in a paragraph", "<li><p style='margin: 0'>x</p>"},
};

TEST_F(LinesTest, NumberedMarkersCountInTheirKindOnTheBaselineOfTheFirstLine) {
  // The starts sit where the numbering changes form: "09." loses its zero at 10, "z." is followed
  // by "aa.", and Roman numerals give way to decimal after 3999. Georgian is expected to be
  // counted in decimal.
  const struct {
    const char* type;
    int start;
    std::vector<const char*> markers;
  } cases[] = {
      {"decimal", 9, {"9.", "10."}},      {"decimal-leading-zero", 9, {"09.", "10."}},
      {"lower-alpha", 26, {"z.", "aa."}}, {"upper-alpha", 1, {"A.", "B."}},
      {"lower-latin", 3, {"c.", "d."}},   {"upper-latin", 3, {"C.", "D."}},
      {"lower-roman", 4, {"iv.", "v."}},  {"upper-roman", 3999, {"MMMCMXCIX.", "4000."}},
      {"lower-greek", 1, {"α.", "β."}},   {"georgian", 7, {"7.", "8."}},
  };
  for (const auto& [type, start, markers] : cases) {
    for (const auto& [kind, item] : markedLines) {
      SCOPED_TRACE(fmt::format("{}, {}", type, kind));
      std::string items;
      for (std::size_t index = 0; index < markers.size(); ++index) items += item;
      const Bitmap drawn = draw(
          fmt::format("<meta charset=utf-8><ol start={} style='list-style-type: {}; margin: 0; "
                      "padding-left: 200px'>{}</ol>",
                      start, type, items));
      // Only the letters are ink to the right of the padding, so there is one box for each item,
      // and its bottom is that item's baseline.
      const std::vector<Box> exes = linesIn(drawn, {200, 0, 1024, 768});
      ASSERT_EQ(exes.size(), markers.size());
      for (std::size_t index = 0; index < markers.size(); ++index) {
        SCOPED_TRACE(markers[index]);
        const int baseline = exes[index].bottom;
        // Starting 6 px below the previous baseline leaves out what hangs from the marker before,
        // such as the tail of a letter.
        const int above = index == 0 ? 0 : exes[index - 1].bottom + 6;
        const std::optional<Box> ink = inkIn(drawn, {0, above, 199, baseline + 8});
        ASSERT_TRUE(ink);
        // The character set is declared here too, since the Greek markers are UTF-8 bytes and both
        // drawings must read them alike.
        const Marker expected = asText(fmt::format("<meta charset=utf-8>{}", markers[index]));
        EXPECT_EQ(crop(drawn, *ink), expected.pixels);
        EXPECT_EQ(ink->bottom - baseline, expected.fromBaseline);
        EXPECT_LT(ink->right, 200) << "ending before the item's text";
        EXPECT_GT(ink->right, 190);
      }
    }
  }
}

TEST_F(LinesTest, BulletsAreOfTheirShapeAmidTheLettersOfTheFirstLine) {
  for (const char* type : {"disc", "circle", "square"}) {
    for (const auto& [kind, item] : markedLines) {
      SCOPED_TRACE(fmt::format("{}, {}", type, kind));
      const Bitmap drawn = draw(fmt::format(
          "<ul style='list-style-type: {}; margin: 0; padding-left: 100px'>{}</ul>", type, item));
      // The letter fills the area right of the 100 px padding and the bullet the area left of it,
      // so neither can be taken for the other.
      const Box x = inkOf(drawn, {100, 0, 1024, 768});
      const Box bullet = inkOf(drawn, {0, 0, 99, 768});
      EXPECT_EQ(bullet.width(), bullet.height());
      EXPECT_GE(bullet.width(), 5);
      EXPECT_NEAR(bullet.middle(), x.middle(), 1) << "on the x-height of the first line";
      EXPECT_LT(bullet.right, 100);
      const std::vector<Pixel> pixels = crop(drawn, bullet);
      const Pixel centre = drawn.at(bullet.left + bullet.width() / 2, bullet.middle());
      const Pixel corner = drawn.at(bullet.left, bullet.top);
      // The view makes this a comparison of text; two `const char*` would be compared by address.
      if (std::string_view(type) == "square") {
        EXPECT_EQ(pixels, std::vector<Pixel>(pixels.size(), black)) << "whole and sharp";
      } else {
        // The corner of the bounding box is blank for a round shape, so disc and circle differ
        // only at the centre.
        EXPECT_FALSE(isInk(corner)) << "round";
        EXPECT_EQ(isInk(centre), std::string_view(type) == "disc") << "filled, or a ring";
      }
    }
  }
  // Lists within lists are marked as browsers mark them where the page does not say, and as the
  // page says where it does; an ordered list counts among the lists that one is within.
  const auto nested = [&](const std::string& sheet, const char* second, const char* third,
                          const char* fourth) {
    // The three arguments are whole style attributes, or empty, and go to the unordered lists
    // within the outermost one. The ordered list is at depth three and takes none, so `third`
    // belongs to the list at depth four.
    return draw(fmt::format("<style>{}</style><ul><li>a<ul{}><li>b<ol><li>c<ul{}><li>d<ul{}><li>e"
                            "</ul></ul></ol></ul></ul>",
                            sheet, second, third, fourth))
        .pixels;
  };
  const auto typed = [](const char* type) {
    return fmt::format(" style='list-style-type: {}'", type);
  };
  // The strings that `typed` returns live until the end of the full expression, so their `c_str()`
  // stays valid while `nested` draws.
  EXPECT_TRUE(nested("", "", "", "") == nested("", typed("circle").c_str(), typed("square").c_str(),
                                               typed("square").c_str()));
  // A rule of the page for every `ul` must win over the marks that depth would give.
  EXPECT_TRUE(nested("ul { list-style-type: disc }", "", "", "") ==
              nested("", typed("disc").c_str(), typed("disc").c_str(), typed("disc").c_str()));
}

TEST_F(LinesTest, JustifiedLinesMeetBothEdgesAndTheLastLineIsLeftAsItIs) {
  std::string words;
  // Every third word is longer, starting with the first, so that lines are made up of words of
  // unequal width.
  for (int word = 0; word < 24; ++word) words += word % 3 ? "mmm " : "mmmmm ";
  const auto paragraph = [&](const char* align) {
    return draw(fmt::format(
        "<p style='text-align: {0}; width: 400px; margin: 0'>{1}</p>"
        "<p style='text-align: {0}; width: 400px; margin: 0'>mmm mmm<br>mmm mmm mmm</p>",
        align, words));
  };
  const Bitmap justified = paragraph("justify");
  const Bitmap left = paragraph("left");
  const std::vector<Box> lines = linesIn(justified, {0, 0, 1024, 768});
  ASSERT_EQ(rowsOf(lines), rowsOf(linesIn(left, {0, 0, 1024, 768}))) << "broken where they were";
  // Three lines at the end keep their spaces, so five leave at least two that are stretched.
  ASSERT_GE(lines.size(), 5);
  for (std::size_t index = 0; index < lines.size(); ++index) {
    SCOPED_TRACE(index);
    // The full width is taken, as the same line ends at different columns in the two pictures.
    const Box line = {0, lines[index].top, 1024, lines[index].bottom};
    const std::vector<Box> spread = wordsIn(justified, line, 3);
    const std::vector<Box> plain = wordsIn(left, line, 3);
    ASSERT_EQ(spread.size(), plain.size());
    // The last line of each paragraph, and the one that a break ends, keep their spaces.
    if (index >= lines.size() - 3) {
      // With 7 lines these are 4, 5 and 6: the end of the first paragraph and both lines of the
      // second.
      EXPECT_EQ(crop(justified, line), crop(left, line));
      continue;
    }
    EXPECT_EQ(spread.front(), plain.front());
    // Up to 2 px may stay blank, since the last letter's ink need not reach the end of its own
    // width.
    EXPECT_GE(spread.back().right, 398) << "at the right edge";
    EXPECT_LE(spread.back().right, 400);
    std::vector<int> gaps;
    for (std::size_t word = 0; word < spread.size(); ++word) {
      EXPECT_EQ(crop(justified, spread[word]), crop(left, plain[word])) << "the words as they are";
      if (word > 0) {
        // What justifying added to this space: a gap of 11 px that is 5 px in the left-aligned
        // line gives 6.
        gaps.push_back(spread[word].left - spread[word - 1].right -
                       (plain[word].left - plain[word - 1].right));
      }
    }
    // Whole pixels cannot always be shared evenly: 20 px over 7 spaces gives some 2 and some 3.
    // Each stretched line must hold at least two words, as the maximum of an empty range is
    // undefined.
    EXPECT_LE(std::ranges::max(gaps) - std::ranges::min(gaps), 1) << "each space widened alike";
  }
}

// In a monospace face, whose letters each take whole pixels, so that spaced letters fall on the
// same pixels as letters set apart by margins.
TEST_F(LinesTest, LettersAndWordsAreSpacedAsTheStyleSays) {
  const char* code = "<p style='margin: 0; font-family: monospace; {}'>{}</p>";
  // Spacing follows each letter, the space included, so "b" in the first case needs 24 px: 12
  // after the "i" and 12 after the space. In the fourth, the 6 px follow the "a", and nothing
  // follows the "c", whose own spacing is normal. In the last, 0.5em is worked out at 20 px and
  // stays 10 px in the 40 px paragraph.
  const std::pair<std::string, std::string> cases[] = {
      {fmt::format(fmt::runtime(code), "letter-spacing: 12px", "aWi bq"),
       fmt::format(fmt::runtime(code), "",
                   "a<span style='margin-left: 12px'>W</span><span style='margin-left: 12px'>i"
                   "</span> <span style='margin-left: 24px'>b</span><span style='margin-left: "
                   "12px'>q</span>")},
      {fmt::format(fmt::runtime(code), "letter-spacing: 0.5em", "ab"),
       fmt::format(fmt::runtime(code), "", "a<span style='margin-left: 10px'>b</span>")},
      {fmt::format(fmt::runtime(code), "word-spacing: 30px", "ab cd ef"),
       fmt::format(fmt::runtime(code), "",
                   "ab <span style='margin-left: 30px'>cd</span> <span style='margin-left: "
                   "30px'>ef</span>")},
      {fmt::format(fmt::runtime(code), "letter-spacing: 6px",
                   "a<span style='letter-spacing: normal'>bc</span>d"),
       fmt::format(fmt::runtime(code), "",
                   "a<span style='margin-left: 6px'>bc</span><span style='margin-left: 0'>d"
                   "</span>")},
      // Inherited as it was worked out, through what litehtml makes itself.
      {"<div style='font-family: monospace; letter-spacing: 0.5em'><p style='margin: 0; "
       "font-size: 40px'>ab</p><table><tr><td>cd</table></div>",
       "<div style='font-family: monospace'><p style='margin: 0; font-size: 40px'>a<span "
       "style='margin-left: 10px'>b</span></p><table><tr><td>c<span style='margin-left: "
       "10px'>d</span></table></div>"},
  };
  for (const auto& [spaced, apart] : cases) {
    SCOPED_TRACE(spaced);
    EXPECT_EQ(draw(spaced).pixels, draw(apart).pixels);
  }
  const std::string plain = fmt::format(fmt::runtime(code), "", "aWi bq");
  // Makes sure that the first case really moves letters, rather than matching a drawing in which
  // nothing is spaced.
  EXPECT_NE(draw(cases[0].first).pixels, draw(plain).pixels);
}

TEST_F(LinesTest, SuperscriptsAreRaisedAndSubscriptsLoweredInSmallerLetters) {
  const Marker two = asText("<span style='font-size: .83em'>2</span>");
  const struct {
    const char* tag;
    // In whole numbers, 20 / 3 + 1 is 7 and 20 / 5 + 1 is 5. Rows count downwards, so the
    // superscript's -7 is above the line.
    int below;  ///< Its baseline below that of its line, by the line's 20 px.
  } cases[] = {{"sup", -(20 / 3 + 1)}, {"sub", 20 / 5 + 1}};
  for (const auto& [tag, below] : cases) {
    SCOPED_TRACE(tag);
    const Bitmap drawn = draw(fmt::format(
        "<p style='margin: 0'>x<span style='margin-left: 300px'><{0}>2</{0}></span></p>", tag));
    const int baseline = inkOf(drawn, {0, 0, 290, 100}).bottom;
    const Box figure = inkOf(drawn, {290, 0, 1024, 100});
    EXPECT_EQ(crop(drawn, figure), two.pixels);
    // Taking off `fromBaseline` turns the bottom of the figure's ink into its baseline; with the
    // line's baseline at 16, a superscript's must be at 9.
    EXPECT_EQ(figure.bottom - two.fromBaseline - baseline, below);
  }
}

TEST_F(LinesTest, ExIsHalfAnEmInStylesAndSheets) {
  // The second slot may carry further declarations after the value, as "-1ex; padding-left: 10px"
  // does below.
  const std::string bar = "<div style='height: 10px; background: black; {}: {}'></div>";
  const Bitmap ex = draw("<style>.in { margin-left: 4EX } .c4ex { width: 30ex }</style>" +
                         fmt::format(fmt::runtime(bar), "margin-left", "3ex") +
                         fmt::format(fmt::runtime(bar), "margin-left", "-1ex; padding-left: 10px") +
                         "<div class='in c4ex' style='height: 10px; background: black'></div>");
  const Bitmap em =
      draw(fmt::format(fmt::runtime(bar), "margin-left", "1.5em") +
           fmt::format(fmt::runtime(bar), "margin-left", "-0.5em; padding-left: 10px") +
           "<div style='margin-left: 2em; width: 15em; height: 10px; background: black'></div>");
  EXPECT_EQ(ex.pixels, em.pixels);

  // Each pair is a sheet and the exact text expected for it. Lengths are halved, also within
  // `calc`, but names in selectors, URLs, quoted text and the longer unit `exa` must stay as they
  // are. The apostrophe inside double quotes must not open a string, or the rule after it would be
  // missed.
  const std::pair<std::string_view, std::string_view> sheets[] = {
      {"p { margin: 0 4ex .5ex; text-indent: -2ex }",
       "p { margin: 0 2em 0.25em; text-indent: -1em }"},
      {".w4ex, #a2ex, x-1ex { width: calc(2ex + 1px) }",
       ".w4ex, #a2ex, x-1ex { width: calc(1em + 1px) }"},
      {"a { background: url(p4ex.png); content: '4ex' } b { width: 4exa }",
       "a { background: url(p4ex.png); content: '4ex' } b { width: 4exa }"},
      {"b { content: \"it's 4ex\" } i { width: 4ex }",
       "b { content: \"it's 4ex\" } i { width: 2em }"},
  };
  for (const auto& [sheet, made] : sheets) EXPECT_EQ(writtenForLitehtml(sheet), made);
}

TEST_F(LinesTest, AWordThatOverflowsBreaksWhereItsStyleLetsIt) {
  const std::string word(60, 'm');
  const auto box = [&](const char* wrap, const std::string& text) {
    return draw(fmt::format(
        "<div style='width: 200px; overflow-wrap: {}'>{}</div><div style='height: 10px'></div>",
        wrap, text));
  };
  for (const char* wrap : {"anywhere", "break-word"}) {
    SCOPED_TRACE(wrap);
    const Bitmap broken = box(wrap, word);
    EXPECT_FALSE(inkIn(broken, {200, 0, 1024, 768})) << "within its box";
    const std::vector<Box> lines = linesIn(broken, {0, 0, 1024, 768});
    EXPECT_GE(lines.size(), 3);
    // The last line may be short. Adding to `line` rather than subtracting from the size keeps an
    // empty list from wrapping round to a huge count.
    for (std::size_t line = 0; line + 1 < lines.size(); ++line) {
      EXPECT_GE(lines[line].right, 180) << "each line full";
    }
    // A word that fits a line of its own goes there whole, as it would without the style.
    const std::string fits = "mmm " + std::string(9, 'm') + " mmm";
    EXPECT_EQ(box(wrap, fits).pixels, box("normal", fits).pixels);
  }
  // Without the style the same word must leave its box, which shows that the breaks above come
  // from the style.
  EXPECT_TRUE(inkIn(box("normal", word), {200, 0, 1024, 768})) << "overflowing, as in a browser";
  EXPECT_TRUE(inkIn(box("anywhere", std::string(100'000, 'm')), {0, 700, 200, 768}))
      << "a very long word, line after line";
}

TEST_F(LinesTest, SpacingBeyondWhatPagesUseIsHeld) {
  // Four hundred levels, each of which raises and shrinks its content again.
  std::string deep;
  for (int level = 0; level < 400; ++level) deep += "<sup>";
  deep += "x";
  // The third case asks for 4000 times 4000 px, 16 million px after each letter. In the fourth, 30
  // px is more than a letter is wide at this size, so widths may fall below zero while the line is
  // being justified.
  const std::string cases[] = {
      "<p style='letter-spacing: 1e9px'>word word</p>",
      "<p style='letter-spacing: -1e9px; word-spacing: 1e9px'>word word</p>",
      "<p style='letter-spacing: 4000em; font-size: 4000px'>word</p>",
      "<p style='text-align: justify; letter-spacing: -30px; width: 100px'>word word word word "
      "word</p>",
      "<p>" + deep + "</p>",
  };
  for (const std::string& html : cases) {
    SCOPED_TRACE(html.substr(0, 80));
    const Page page(fonts, "http://pages.example/pages/index", "<title>Held</title>" + html, "",
                    {1024, 768});
    // The pixels are not judged here: it is enough that the page is laid out, keeps its title and
    // can be drawn.
    EXPECT_EQ(page.layout().title, "Held");
    Bitmap picture = Bitmap::filled(1024, 768);
    EXPECT_TRUE(page.draw(0, 1024, 768, std::as_writable_bytes(std::span(picture.pixels))));
  }
}

}  // namespace
}  // namespace jumblix

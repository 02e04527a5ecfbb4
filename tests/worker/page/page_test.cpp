/*
 * Drives whole pages in process, from HTML to pixels. A page is made from text, tells through its
 * layout which sheets and pictures it wants, is handed them under the same kind and address, and
 * is then drawn into a bitmap. A page whose head still waits for a sheet does not draw, so the
 * tests give first and draw after. Few expectations are absolute: most tests draw the same content
 * in two ways and ask for equal pixels, or count pixels of pure red, blue or white.
 */
#include "worker/page/page.hpp"

#include <filesystem>

#include <fmt/format.h>
#include <ft2build.h>
#include <gmock/gmock.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include "platform/display/text.hpp"
#include "platform/files/files.hpp"
#include "platform/render/bitmap.hpp"
#include "support/big_png.hpp"
#include "support/charsets.hpp"
#include "support/platform_test.hpp"
#include "worker/page/page_html.hpp"

namespace jumblix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Pixel red{255, 0, 0, 255};
constexpr Pixel blue{0, 0, 255, 255};
constexpr Pixel paper{255, 255, 255, 255};
// Relative addresses resolve against /pages/, as the last part is a document: "there" becomes
// /pages/there, and "../style/main.css" becomes /style/main.css.
constexpr const char* address = "http://pages.example/pages/index";
// Also the title of the page that stands in for one that cannot be shown, so a test can tell by
// the title whether its own page was laid out.
constexpr const char* notice = "Page not available";

std::string repeated(std::string_view text, int times) {
  std::string all;
  for (int time = 0; time < times; ++time) all += text;
  return all;
}

std::string pagesAddress(std::string_view path) {
  return fmt::format("http://pages.example{}", path);
}

/// The page as the worker keeps it, in process, in a viewport of 1024x768 drawn pixel for pixel.
class PageTest : public PlatformTest {
protected:
  // No value stands for a page whose text never came; the message is for that case. The address
  // has no fragment, so a test that needs an anchor of the page's own builds its Page itself.
  Page open(const std::optional<std::string>& html) {
    return Page(fonts, address, html, "The page could not be loaded.", {1024, 768});
  }
  Bitmap draw(const Page& page, double scroll = 0) {
    // Drawing counts as a failure here if the page refuses, as it does while it waits for a sheet
    // of its head. A test of that refusal calls the page's own draw.
    Bitmap picture = Bitmap::filled(1024, 768);
    EXPECT_TRUE(page.draw(scroll, 1024, 768, std::as_writable_bytes(std::span(picture.pixels))));
    return picture;
  }
  // The picture makes the trip through a file in the temporary folder, since savePng writes to a
  // path. Its 4 by 4 pixels are the 16 that a later count adds.
  std::string redPng() {
    const std::string file = *platform.files.locate(Folder::temporary, "red.png");
    EXPECT_TRUE(Bitmap::filled(4, 4, red).savePng(file));
    return *platform.files.read(Folder::temporary, "red.png");
  }

  // The base class is built before this member, so the platform's folders can already be asked
  // when it is initialised.
  Fonts fonts{*platform.files.locate(Folder::resources, "fonts")};
};

TEST_F(PageTest, AsksForItsSheetsAndPicturesAndDrawsThemOnceGiven) {
  Page page = open("<link rel=stylesheet href=../style/main.css><div></div><h1>Hello</h1>");
  const PageResource sheet{PageResourceKind::styleSheet, pagesAddress("/style/main.css")};
  // The list names what the page has asked for, not what is still missing: the sheet stays in it
  // below after it has been given.
  EXPECT_THAT(page.layout().wanted, ElementsAre(sheet));

  // The sheet imports itself, and yet is wanted once. Its picture resolves against the sheet's own
  // address, giving /style/red.png and not /pages/red.png.
  page.give(sheet,
            "@import url(main.css); body { margin: 0; color: blue }"
            "div { height: 100px; background: url(red.png) }");
  const PageResource picture{PageResourceKind::picture, pagesAddress("/style/red.png")};
  EXPECT_THAT(page.layout().wanted, ElementsAre(sheet, picture));
  page.give(picture, redPng());

  const Bitmap drawn = draw(page);
  // The div fills rows 0 to 99 with the tiled picture, so row 99 is its last and row 100 is bare
  // paper. At x 900 the points lie clear of the heading's letters.
  EXPECT_EQ(drawn.at(900, 99), red);
  EXPECT_EQ(drawn.at(900, 100), paper);
  EXPECT_GT(std::ranges::count(drawn.pixels, blue), 200);
}

TEST_F(PageTest, ItsFirstLayoutWaitsForTheSheetsOfItsHeadAndWhatTheyImport) {
  // The base comes after the link and still moves it to /style/. The alternate sheet and the one
  // for print are not asked for at all.
  Page page = open(
      "<head><link rel=stylesheet href=a.css><link rel='alternate stylesheet' href=b.css>"
      "<link rel=stylesheet media=print href=c.css><base href=/style/></head>"
      "<body><div></div><img src=red.png></body>");
  const PageResource sheet{PageResourceKind::styleSheet, pagesAddress("/style/a.css")};
  // The picture of the body is not in the list yet: until the head's sheets are in, there is no
  // layout that could want it.
  EXPECT_TRUE(page.layout().wanted == std::vector{sheet});
  EXPECT_TRUE(page.layout().waiting);
  Bitmap picture = Bitmap::filled(1024, 768);
  // With a sheet outstanding the page refuses to draw, so it is not shown for a moment without its
  // style.
  EXPECT_FALSE(page.draw(0, 1024, 768, std::as_writable_bytes(std::span(picture.pixels))));

  page.give(sheet, "@charset 'utf-8'; @import url(imported.css); div { height: 100px }");
  const PageResource imported{PageResourceKind::styleSheet, pagesAddress("/style/imported.css")};
  // An import is followed even after a @charset rule, and the page goes on waiting for what the
  // sheet has asked for in turn.
  EXPECT_THAT(page.layout().wanted, ElementsAre(sheet, imported));
  EXPECT_TRUE(page.layout().waiting);

  // Given as nothing, it is waited for no longer, and when it comes it is laid in.
  page.give(imported, "");
  EXPECT_FALSE(page.layout().waiting);
  EXPECT_EQ(draw(page).at(900, 50), paper);
  page.give(imported, "body { margin: 0 } div { background: red }");
  EXPECT_EQ(draw(page).at(900, 50), red);

  // A picture takes the place of its size, below the sheet's red.
  EXPECT_EQ(std::ranges::count(draw(page).pixels, red), 1024 * 100);
  page.give({PageResourceKind::picture, pagesAddress("/style/red.png")}, redPng());
  // The red div covers 1024 by 100, or 102400 pixels, and the picture below it adds 16 once it is
  // given.
  EXPECT_EQ(std::ranges::count(draw(page).pixels, red), 1024 * 100 + 4 * 4);
}

TEST_F(PageTest, ItsLinksAreWhereTheyAreDrawn) {
  Page page = open(
      "<body style='margin: 0; font-size: 40px'><p style='margin: 0'>Go <a href=there>there</a> "
      "now</p><a href='#top'>Up</a><div style='height: 900px'></div>"
      "<a href=next style='display: block; height: 100px'><img style='width: 50px; height: 50px; "
      "display: block; margin-left: 2000px'></a>");
  const PageLayout layout = page.layout();
  // The two lines of text and the spacer of 900 pixels put the block link across y 1000. It is 100
  // high, so y 1200 is below it.
  EXPECT_EQ(layout.linkAt({500, 1000}), pagesAddress("/pages/next"));
  // The picture starts 2000 pixels in, far outside the link's own box and the viewport, and still
  // leads where the link does.
  EXPECT_EQ(layout.linkAt({2020, 1020}), pagesAddress("/pages/next")) << "what it holds";
  EXPECT_EQ(layout.linkAt({500, 1200}), std::nullopt);
  EXPECT_EQ(layout.linkAt({5, 20}), std::nullopt) << "the words before it";
  EXPECT_EQ(layout.linkAt({5, 60}), pagesAddress("/pages/index#top")) << "within the page";
  // A link holds an index into the list of addresses and not the address itself, so the address is
  // found first and then the link that carries its index.
  const auto there = std::ranges::find(layout.addresses, pagesAddress("/pages/there"));
  ASSERT_NE(there, layout.addresses.end());
  const auto link = std::ranges::find(
      layout.links, static_cast<std::size_t>(there - layout.addresses.begin()), &PageLink::address);
  ASSERT_NE(link, layout.links.end());
  // The words "Go " come first in 40 pixel letters, so the link cannot begin at the margin, and
  // its area must end within the first line.
  EXPECT_GT(link->area.left, 40);
  EXPECT_LT(link->area.bottom, 60);
  EXPECT_EQ(layout.linkAt(link->area.centre()), pagesAddress("/pages/there"));
}

TEST_F(PageTest, TheElementsThatLinksWithinThePageNameAreFound) {
  // The page is opened at "#opened", which no link names. Some targets share a name, one is
  // missing and one belongs to another page.
  const Page page = Page(fonts, address + std::string("#opened"),
                         "<body style='margin: 0'><a href='#one'>1</a> <a href='index#two'>2</a> "
                         "<a href='#caf%C3%A9'>3</a> <a href='#none'>4</a> <a href=#>5</a> "
                         "<a href='#top'>6</a> <a href='other#far'>7</a>"
                         "<div style='height: 1000px'></div><p id=one style='margin: 0; "
                         "padding-top: 20px'>One <span id=two>two</span></p>"
                         "<a name=two></a><a name=opened></a><h2 style='margin: 30px'>Opened</h2>"
                         "<div id=café style='height: 50px'></div><div id=one></div>"
                         "<div id=far></div>",
                         "", {1024, 768});
  const PageLayout layout = page.layout();
  // Takes the links in the order of the page, 0 for "#one" up to 6 for "other#far". An address
  // without a fragment would look up "?", which no element here is called.
  const auto topOf = [&](std::size_t link) {
    return layout.anchorTop(splitFragment(layout.addresses.at(link)).fragment.value_or("?"));
  };
  // The spacer is 1000 high, so what is left above the paragraph is the height of the line of
  // links. The sums below use it as the height of any line of plain text.
  const double line = topOf(0).value_or(0) - 1000;
  EXPECT_GT(line, 10) << "the first of an id, as a box with its padding";
  // The span sits inside the paragraph's padding of 20, so it begins 20 lower than the paragraph
  // does. The empty anchor named "two" comes later and loses to the id.
  EXPECT_EQ(topOf(1), 1000 + line + 20) << "an id before a name";
  const std::optional<double> opened = layout.anchorTop("opened");
  ASSERT_TRUE(opened) << "the page's own address";
  // From the paragraph's top come its padding of 20, its line of text and the heading's margin of
  // 30. The empty anchor stands where the heading after it does.
  EXPECT_EQ(*opened, *topOf(0) + 20 + line + 30) << "what follows an anchor that holds nothing";
  // The link writes the name as caf%C3%A9 and the element as café, so the lookup has to match the
  // decoded form as well.
  EXPECT_GT(topOf(2), opened) << "an id as it is written or as it means";
  EXPECT_EQ(topOf(3), std::nullopt);
  EXPECT_EQ(topOf(4), 0);
  EXPECT_EQ(topOf(5), 0);
  // The six are those found above: one, two, café, the empty name, top and opened.
  EXPECT_EQ(layout.anchors.size(), 6) << "none of another page";
}

/// Where the red ink of each line begins, on a page of black text: the left edge of each line's red
/// mark.
std::vector<int> redStarts(const Bitmap& picture) {
  // Each row is searched for its first red pixel, and neighbouring rows that have one count as the
  // same line. Rows that start at 52, 50 and 51, then a row with none, give a single 50. Marks of
  // two lines must have a row without red between them, or they would merge.
  std::vector<int> starts;
  bool inLine = false;
  for (int y = 0; y < picture.height; ++y) {
    int start = -1;
    for (int x = 0; x < picture.width && start < 0; ++x) {
      const Pixel pixel = picture.at(x, y);
      // The bounds are loose so that the softened edges of a red letter count, while black, grey
      // and white do not.
      if (pixel.r > 200 && pixel.g < 80 && pixel.b < 80) start = x;
    }
    if (start >= 0 && !inLine) starts.push_back(start);
    // The strokes of a letter start at different places in different rows, so the leftmost of them
    // stands for the mark.
    if (start >= 0 && inLine) starts.back() = std::min(starts.back(), start);
    inLine = start >= 0;
  }
  return starts;
}

TEST_F(PageTest, CodeIsSetInAMonospaceFaceWhoseColumnsLineUp) {
  // The rows hold equally many letters of very different widths. The red x after them lands in one
  // column if, and only if, narrow and wide letters take the same room.
  const std::string table[] = {"iiii lll", "WWWW MMM", "i  W  Mi", "  --  --"};
  const std::string words[] = {"iiii", "WWWW", "-.Wi", "M1l_"};
  std::string fixture = "<style>body, pre, p { margin: 0 }</style><pre>";
  for (const std::string& row : table) fixture += row + "<span style='color: red'>x</span>\n";
  fixture += "</pre>";
  for (const char* tag : {"code", "kbd", "samp", "tt"}) {
    for (const std::string& row : words) {
      fixture += fmt::format("<p><{0}>{1}<span style='color: red'>x</span></{0}></p>", tag, row);
    }
  }
  for (const char* family : {"\"Courier New\", monospace", "Georgia, serif", "inherit"}) {
    for (const std::string& row : words) {
      fixture += fmt::format("<p style='font-family: {}'>{}<span style='color: red'>x</span></p>",
                             family, row);
    }
  }
  const std::vector<int> starts = redStarts(draw(open(fixture)));
  // Eight groups of four rows: the table, the four tags and the three families. One missing mark
  // would shift all groups after it, so the count has to hold first.
  ASSERT_EQ(starts.size(), 4 * 8);
  for (std::size_t group = 0; group < 8; ++group) {
    SCOPED_TRACE(group);
    const auto rows = std::span(starts).subspan(group * 4, 4);
    // Groups 0 to 5 are the pre, the four code tags and "Courier New". Georgia and the inherited
    // face come last and must not line up, which shows that the measure can tell the difference.
    const bool monospace = group < 6;
    EXPECT_EQ(std::ranges::count(rows, rows[0]) == 4, monospace)
        << testing::PrintToString(std::vector<int>(rows.begin(), rows.end()));
  }
}

TEST_F(PageTest, AWeightIsDrawnInTheNearerOfTheTwoFacesFromSixHundredUp) {
  const auto picture = [&](const std::string& style, const std::string& around = "") {
    // The first style goes on the paragraph and the second on the div around it, so that relative
    // weights have something to start from.
    return draw(open(fmt::format("<body style='margin: 0; font-size: 24px'><div style='{}'><p "
                                 "style='margin: 0; {}'>Weighty words, 0123</p>",
                                 around, style)))
        .pixels;
  };
  const auto regular = picture("font-weight: normal");
  const auto bold = picture("font-weight: bold");
  // Were the two faces drawn alike, every comparison below would hold for nothing.
  ASSERT_NE(regular, bold);
  for (int weight = 100; weight <= 900; weight += 50) {
    // There are two faces for all weights: 550 is still drawn as regular, and 600 is the first
    // drawn as bold.
    EXPECT_TRUE(picture(fmt::format("font-weight: {}", weight)) == (weight >= 600 ? bold : regular))
        << weight;
  }
  // Relative weights step as CSS sets out and are then rounded to a face. Bolder than 300 is 400,
  // still regular; bolder than 500 is 700, bold. Lighter than 900 is 700, still bold; lighter than
  // 650 is 400, regular. Each shorthand ends at 24 pixels and upright, since the pictures must
  // match in all but weight.
  const std::tuple<std::string, std::string, bool> relative[] = {
      {"font-weight: bolder", "", true},
      {"font-weight: bolder", "font-weight: 700", true},
      {"font-weight: lighter", "", false},
      {"font-weight: lighter", "font-weight: 700", false},
      {"font-weight: bolder", "font-weight: 300", false},
      {"font-weight: bolder", "font-weight: 500", true},
      {"font-weight: lighter", "font-weight: 900", true},
      {"font-weight: lighter", "font-weight: 650", false},
      {"", "font-weight: 700", true},
      {"", "font: 600 24px sans-serif", true},
      {"font: 300 24px sans-serif", "font-weight: 700", false},
      {"font: 800 24px sans-serif", "", true},
      {"FONT :italic 900 24px sans-serif; font-style: normal", "", true},
      {"font-family: sans-serif; font-size: 900px; font: normal 24px sans-serif", "", false},
  };
  for (const auto& [style, around, isBold] : relative) {
    EXPECT_TRUE(picture(style, around) == (isBold ? bold : regular)) << style << " in " << around;
  }
  // Of a rule's text, just the weight within a font shorthand is rewritten. The 900 after a slash
  // is a line height, one in quotes is content, 9000 is no weight, and "fonts" is another
  // property, so those stay as written.
  const std::pair<std::string_view, std::string_view> shorthands[] = {
      {"p { font: 900 1em serif; font-weight: 900 }",
       "p { font: bold 1em serif; font-weight: 900 }"},
      {"p { font: 12px/900 x } b { font:800 x }", "p { font: 12px/900 x } b { font:bold x }"},
      {"p { fonts: 900 x; content: 'font: 900 x'; font: 9000 x }",
       "p { fonts: 900 x; content: 'font: 900 x'; font: 9000 x }"},
  };
  for (const auto& [sheet, made] : shorthands) EXPECT_EQ(writtenForLitehtml(sheet), made);

  // Puts the weight on the list item through a sheet. The lambda after it sets 900 in the sheet
  // and lets the item's own style attribute override that.
  const auto item = [&](const std::string& style) {
    return draw(open("<style>li { " + style +
                     " }</style><ul style='margin: 0; font-size: 24px'><li>Weighty words"))
        .pixels;
  };
  EXPECT_TRUE(item("font-weight: 700") == item("font-weight: bold")) << "in litehtml's own item";
  EXPECT_TRUE(item("font: 900 24px sans-serif") == item("font-weight: bold")) << "by a sheet";
  EXPECT_TRUE(item("font-weight: 500") == item("font-weight: normal"));
  const auto ownItem = [&](const std::string& style) {
    return draw(open("<style>li { font-weight: 900 }</style><ul style='margin: 0; font-size: "
                     "24px'><li style='" +
                     style + "'>Weighty words"))
        .pixels;
  };
  EXPECT_TRUE(ownItem("font-weight: 700") == item("font-weight: bold")) << "by its own style";
  EXPECT_TRUE(ownItem("font-weight: 400") == item("font-weight: normal"));
  // An own style that says nothing of the weight leaves the sheet's 900 in force.
  EXPECT_TRUE(ownItem("color: black") == item("font-weight: bold"));
}

/// How far the pen moves over a word of letters that no face kerns, in pixels of a font of `size`,
/// by the face's own file; each letter a whole pixel wide where the face is that of code.
double advanceOf(const std::filesystem::path& file, std::string_view word, double size,
                 bool wholeLetters) {
  // Advances are read in the font's own units and scaled here, so no hinting enters the sum. For
  // instance, 1229 units of 2048 to the em are 15.6 pixels at size 26, counted as 16 where letters
  // are whole pixels wide.
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  EXPECT_EQ(FT_Init_FreeType(&library), 0);
  EXPECT_EQ(FT_New_Face(library, file.c_str(), 0, &face), 0) << file;
  double width = 0;
  for (const char letter : word) {
    FT_Fixed advance = 0;
    // Characters are looked up one byte at a time, which holds for ASCII words.
    FT_Get_Advance(face, FT_Get_Char_Index(face, static_cast<unsigned char>(letter)),
                   FT_LOAD_NO_SCALE, &advance);
    const double pixels = static_cast<double>(advance) * size / face->units_per_EM;
    width += wholeLetters ? std::round(pixels) : pixels;
  }
  // A face belongs to its library, so it is released first.
  FT_Done_Face(face);
  FT_Done_FreeType(library);
  return width;
}

TEST_F(PageTest, EachFamilyIsSetInTheLiberationFaceOfItsKindAsItsWidthsShow) {
  // This path hides the fixture's member of the same name within the test; the pages below still
  // get the member, through open.
  const std::filesystem::path fonts = *platform.files.locate(Folder::resources, "fonts");
  const std::string sans = "LiberationSans-Regular.ttf";
  const std::string serif = "page/LiberationSerif-Regular.ttf";
  const std::string mono = "page/LiberationMono-Regular.ttf";
  // The family, the markup round the word, the face's file and its size.
  const std::tuple<std::string, std::string, std::string, double> cases[] = {
      {"sans-serif", "", sans, 32},
      {"Arial", "", sans, 32},
      {"Helvetica", "", sans, 32},
      {"Verdana", "", sans, 32},
      {"inherit", "", sans, 32},
      {"Unknown", "", sans, 32},
      {"sans-serif", "b", "LiberationSans-Bold.ttf", 32},
      {"serif", "", serif, 32},
      {"Times", "", serif, 32},
      {"'Times New Roman', serif", "", serif, 32},
      {"Georgia", "", serif, 32},
      {"'Not Installed', serif", "", serif, 32},
      {"serif", "b", "page/LiberationSerif-Bold.ttf", 32},
      {"serif", "i", "page/LiberationSerif-Italic.ttf", 32},
      {"Times", "b><i", "page/LiberationSerif-BoldItalic.ttf", 32},
      {"monospace", "", mono, 26},
      {"Courier", "", mono, 32},
      {"'Courier New', monospace", "", mono, 32},
      {"Consolas", "", mono, 32},
      {"Menlo, serif", "", mono, 32},
      {"Unknown, monospace", "", mono, 32},
  };
  std::string fixture = "<style>body, p { margin: 0 }</style>";
  for (const auto& [family, around, file, size] : cases) {
    // Closes the innermost tag: "b><i" is opened as <b><i>, and the part after its last "<" gives
    // </i>. The b is left for the parser to end.
    const std::string close =
        around.empty() ? "" : "</" + around.substr(around.rfind('<') + 1) + ">";
    fixture += fmt::format(
        "<p style=\"font-size: 32px; font-family: {}\">{}minimum<span style='color: red'>x</span>"
        "{}</p>",
        family, around.empty() ? "" : "<" + around + ">", close);
  }
  const std::vector<int> starts = redStarts(draw(open(fixture)));
  ASSERT_EQ(starts.size(), std::size(cases));
  for (std::size_t index = 0; index < std::size(cases); ++index) {
    const auto& [family, around, file, size] = cases[index];
    SCOPED_TRACE(family + " in <" + around + ">");
    // The red mark begins where the pen stands after the word, plus the small space at the left of
    // the letter x itself. The tolerance covers that space and the rounding to pixels.
    EXPECT_NEAR(starts[index], advanceOf(fonts / file, "minimum", size, file == mono), 2.5);
  }
}

TEST_F(PageTest, AFamilyThatIsNamedIsDrawnAsTheGenericOneThatStandsInForIt) {
  // The sample mixes weights, slants and scripts, so a family must stand in for the generic one in
  // all of its faces and in what it falls back to.
  const auto picture = [&](const std::string& family) {
    return draw(
               open("<meta charset=utf-8><body style='margin: 0; font-size: 28px'><p "
                    "style=\"margin: "
                    "0; font-family: " +
                    family +
                    "\">Quiet waves, <b>bold</b> <i>leaning</i> <b><i>both</i></b>. ÆØ Ж 漢字 ไทย"))
        .pixels;
  };
  const auto sans = picture("sans-serif");
  const auto serif = picture("serif");
  // Written twice because a lone "monospace" is drawn smaller, and the named families below are
  // drawn at full size.
  const auto mono = picture("monospace, monospace");
  EXPECT_TRUE(sans != serif && sans != mono && serif != mono);
  // The pictures are held by reference, so the three above must outlive this table. Unknown names
  // are passed over until one is known, and with none left the page's sans face is used.
  const std::pair<std::string, const std::vector<Pixel>&> named[] = {
      {"Arial", sans},       {"Helvetica, serif", sans},
      {"inherit", sans},     {"Unknown", sans},
      {"Times", serif},      {"'Times New Roman'", serif},
      {"Georgia", serif},    {"'Unknown', serif", serif},
      {"Courier New", mono}, {"Consolas, serif", mono},
      {"Menlo", mono},
  };
  for (const auto& [family, expected] : named) {
    EXPECT_TRUE(picture(family) == expected) << family;
  }

  const auto script = [&](const std::string& text) {
    return draw(open("<meta charset=utf-8><body style='margin: 0; font: 28px serif'>" + text))
        .pixels;
  };
  EXPECT_TRUE(script("<i>漢字 ไทย</i>") != script("漢字 ไทย"))
      << "leaning in the game's fonts, which have no italic";
}

TEST_F(PageTest, CjkTextBreaksBetweenItsLettersButALatinWordStaysWhole) {
  // Measures a heading by the top of the empty paragraph after it, as neither has margins or
  // padding. The page is opened at "#after" because the layout records the anchors that a link or
  // the page's own address names. An anchor not found would give 0.
  const auto heightOf = [&](const std::string& heading, std::string_view tag = "h1") {
    const Page page(fonts, address + std::string("#after"),
                    fmt::format("<meta charset=utf-8><body style='margin: 0'><{0} style='margin: "
                                "0; padding: 0; font-size: 32px; font-weight: bold'>{1}</{0}>"
                                "<p id=after style='margin: 0'>",
                                tag, heading),
                    "", {1024, 768});
    return page.layout().anchorTop("after").value_or(0);
  };
  // Each would be three lines long or more at the page's width.
  const std::pair<std::string_view, int> headings[] = {
      {"ひらがなとカタカナ、", 8}, {"한국어", 27}, {"word ", 30}, {"long", 40}};
  for (const auto& [words, times] : headings) {
    SCOPED_TRACE(words);
    const double once = heightOf(std::string(words));
    const double all = heightOf(repeated(words, times));
    if (words == "long") {
      EXPECT_EQ(all, once) << "past the edge, as in a browser";
    } else {
      // Two and a half rather than three leaves room for rounding, while two lines would still
      // fall short of it.
      EXPECT_GE(all, 2.5 * once);
    }
  }
  // The 150 letters would fill several lines, and with wrapping forbidden they must be as high as
  // a single line.
  EXPECT_EQ(
      heightOf("<span style='white-space: nowrap'>" + repeated("ひらがな漢字", 25) + "</span>"),
      heightOf("ひらがな漢字"))
      << "unless its style says otherwise, not even between Chinese characters";
  // The second item begins with a bold element, so its text reaches the layout in more than one
  // piece.
  for (const std::string& item :
       {repeated("ひらがな", 30), "<b>太字</b>" + repeated("ひらがな", 30)}) {
    EXPECT_GE(heightOf("<li>" + item, "ol"), 2.5 * heightOf("<li>ひらがな", "ol"))
        << "in a list item, which is litehtml's own";
  }

  // A line begins with no closing mark: the letter before it comes along.
  const auto box = [&](const std::string& text) {
    // At 20 pixels a letter, 210 pixels hold ten letters with half a letter to spare.
    return draw(
        open("<meta charset=utf-8><body style='margin: 0; font-size: 20px'>"
             "<div style='width: 210px'>" +
             text + "</div>"));
  };
  for (const char* closing : {"。", "」", "、", "ー"}) {
    SCOPED_TRACE(closing);
    // Ten kana take 200 pixels and the mark would end at 220, so it cannot stay on the line. As it
    // may not begin the next one either, the tenth kana moves down with it, just as the forced
    // break after the ninth does.
    EXPECT_EQ(box(repeated("あ", 10) + closing + "いいい").pixels,
              box(repeated("あ", 9) + "<br>あ" + closing + "いいい").pixels);
  }
}

TEST_F(PageTest, AScrollDrawsWhatAWholeDrawingWouldHave) {
  const std::string html =
      "<body style='margin: 0'>" +
      repeated(
          "<p style='border: 3px solid blue; border-radius: 9px'>Lines and <i>lines</i> of "
          "words, <b>to</b> scroll by.</p>",
          60);
  Page page = open(html);
  // One page is drawn at all of these in turn, and a new page at each. The steps go down and up,
  // by less than a screen of 768, as from 1000 to 990, and by more, as from 10 to 1000, and one
  // stop falls between two pixels.
  for (const double scroll : {0.0, 37.5, 300.0, 10.0, 1000.0, 990.0, 2500.0, 1200.0, 1900.0}) {
    EXPECT_EQ(draw(page, scroll).pixels, draw(open(html), scroll).pixels) << scroll;
  }
  // The page is laid out 1024 wide, so these draw it at twice its size and at slightly less than
  // its size, where a scroll no longer moves by whole pixels.
  for (const int width : {2048, 1000}) {
    const auto bytes = [](Bitmap& bitmap) {
      return std::as_writable_bytes(std::span(bitmap.pixels));
    };
    for (const double scroll : {990.0, 1010.0, 400.0}) {
      Bitmap scrolled = Bitmap::filled(width, width * 3 / 4);
      // Copied before anything is drawn, so both pictures start from the same blank bitmap.
      Bitmap whole = scrolled;
      EXPECT_TRUE(page.draw(scroll, width, scrolled.height, bytes(scrolled)));
      EXPECT_TRUE(open(html).draw(scroll, width, whole.height, bytes(whole)));
      EXPECT_EQ(scrolled.pixels, whole.pixels) << width << " " << scroll;
    }
  }
}

// As a browser shows the top of a page that is still coming, a large page's first picture is its
// beginning's, and the whole is laid out once asked for, the same as if at once.
TEST_F(PageTest, ALargePageIsLaidOutFirstAsFarAsItsFirstPictureNeeds) {
  std::string sections;
  // The shift binds before the comparison, so sections are added until there are 204800 bytes.
  // That is enough for a page to be laid out in part, where the 102400 bytes of the small page
  // below are not.
  for (int section = 0; sections.size() < 200 << 10; ++section) {
    sections += fmt::format(
        "<h2 id=s{0}>Part {0}</h2><p>What part {0} says, and <a href=#s{1}>the next</a>.</p>"
        "<table><tr><td>{0}<td>its number</table>",
        section, section + 1);
  }
  const std::string html = "<title>Large</title><link rel=stylesheet href=large.css><body>" +
                           sections + "<p id=end>The end";
  const PageResource sheet{PageResourceKind::styleSheet, pagesAddress("/pages/large.css")};
  const std::string css = "body { margin: 0 } h2 { color: blue } td { border: 1px solid red }";
  const auto drawnAt = [&](const Page& page, double scroll) { return draw(page, scroll).pixels; };

  Page whole(fonts, address, html, notice, {1024, 768});
  whole.give(sheet, css);
  // Same text, same notice and same viewport as the page above; the one difference is that its
  // beginning may be laid out first.
  Page first(fonts, address, html, notice, {1024, 768}, {}, Beginning::first);
  EXPECT_TRUE(first.layout().waiting) << "for its head's sheet, as before";
  // While the sheet is missing nothing has been laid out, so there is no partial layout to speak
  // of either.
  EXPECT_FALSE(first.layout().partial);
  first.give(sheet, css);
  const PageLayout beginning = first.layout();
  EXPECT_TRUE(beginning.partial);
  EXPECT_FALSE(whole.layout().partial);
  // The beginning has to reach beyond three screens, so that the first scrolls have something to
  // show, and yet stay under half of the whole, or nothing would be gained by it.
  EXPECT_GT(beginning.height, 3 * 768);
  EXPECT_LT(beginning.height, whole.layout().height / 2);
  EXPECT_EQ(drawnAt(first, 0), drawnAt(whole, 0));
  // What the reader sees first must also work: the same point leads to the same address in the
  // partial layout and in the whole one.
  EXPECT_EQ(beginning.linkAt({60, 60}), whole.layout().linkAt({60, 60}));

  first.layOutWhole();
  const PageLayout laidOut = first.layout();
  EXPECT_FALSE(laidOut.partial);
  EXPECT_EQ(laidOut.height, whole.layout().height);
  EXPECT_EQ(laidOut.anchors, whole.layout().anchors);
  EXPECT_EQ(laidOut.links.size(), whole.layout().links.size());
  // The last screen lies in the part that the beginning did not have, so it shows that the rest
  // was really added.
  EXPECT_EQ(drawnAt(first, laidOut.height - 768), drawnAt(whole, laidOut.height - 768));

  // Opened at a place of its own, the page is laid out whole, since that place shows first; and a
  // small page is laid out whole.
  Page placed(fonts, address + std::string("#end"), html, notice, {1024, 768}, {},
              Beginning::first);
  placed.give(sheet, css);
  EXPECT_FALSE(placed.layout().partial);
  EXPECT_TRUE(placed.layout().anchorTop("end"));
  // Cutting the text at a byte count may leave a tag open, which the HTML parser accepts.
  Page small(fonts, address, html.substr(0, 100 << 10), notice, {1024, 768}, {}, Beginning::first);
  small.give(sheet, css);
  EXPECT_FALSE(small.layout().partial);
}

// Its beginning is cut before a tag, wherever that falls: in a comment, a table, a list, a
// quotation or a style or script of the body, as a download that stops does.
TEST_F(PageTest, ABeginningCutInAnyElementIsLaidOutAndTheWholeIsAsIfAtOnce) {
  const std::string filler = repeated("<p>Some words <b>in bold</b>, and <i>more</i>.</p>", 200);
  // Each repeated part is between 135000 and 155000 bytes long and comes near the start, so that
  // the cut falls inside it. Several hold "<" where it opens no tag: in a comment, a style, a
  // script and a quoted title.
  const std::string pages[] = {
      "<p>Top</p><!-- " + repeated("<p>hidden</p>", 11000) + " -->" + filler,
      "<table>" + repeated("<tr><td>cell<td><b>and</b> cell", 5000) + "</table>",
      "<ul>" + repeated("<li>item <i>here</i>", 7000) + "</ul>",
      "<pre>" + repeated("line <span>of</span> code\n", 5500) + "</pre>" + filler,
      "<style>" + repeated("p{}<p>", 24000) + "</style>" + filler,
      "<script>" + repeated("if (a <b) {}", 12000) + "</script>" + filler,
      "<a title='" + repeated("<", 135000) + "'>link</a>" + filler,
  };
  for (const std::string& body : pages) {
    SCOPED_TRACE(body.substr(0, 20));
    const std::string html = "<title>Cut</title><body style='margin: 0'>" + body;
    Page page(fonts, address, html, notice, {1024, 768}, {}, Beginning::first);
    // The title stands before the cut, so the partial page must already know it.
    EXPECT_EQ(page.layout().title, "Cut");
    EXPECT_TRUE(page.layout().partial);
    // This picture is not compared. It makes the page draw its beginning once, so that the whole
    // is laid out over a page already in use.
    draw(page);
    page.layOutWhole();
    const Page atOnce = open(html);
    EXPECT_EQ(page.layout().height, atOnce.layout().height);
    EXPECT_EQ(draw(page).pixels, draw(atOnce).pixels);
  }
}

TEST_F(PageTest, ReadsNoFilesAndRunsNoScripts) {
  // A real file of the game, so that a page that did read it would succeed and show it.
  const std::string file = "file://" + *platform.files.locate(Folder::resources, "icon.png");
  Page page = open(
      "<title>Calm</title><script src=x.js></script><script>document.title='Ran'"
      "</script><link rel=stylesheet href=" +
      file + "><img src=" + file + "><a style='display: block; height: 700px' href=" + file +
      "></a>");
  const PageLayout layout = page.layout();
  // Had the script run, the title would be 'Ran'.
  EXPECT_EQ(layout.title, "Calm");
  EXPECT_THAT(layout.wanted, IsEmpty());
  EXPECT_THAT(layout.links, IsEmpty());
  // Neither the picture nor the linked sheet leaves a trace, and the address of a file is not
  // offered as a link, though its box is 700 pixels high.
  EXPECT_EQ(std::ranges::count(draw(page).pixels, paper), 1024 * 768);
}

TEST_F(PageTest, WithoutATextOrOneTooDeepItIsTheNoticeInItsOwnWords) {
  // No text at all, and one nested 600 deep. A nesting of 500 still shows below, so the limit lies
  // between the two.
  const std::optional<std::string> pages[] = {std::nullopt, repeated("<div>", 600)};
  for (const auto& html : pages) {
    const Page page = Page(fonts, address, html, "</p><title>Taken</title>", {1024, 768});
    // The message holds markup of its own. Were it put into the notice unescaped, the title in it
    // could take the place of the notice's.
    EXPECT_EQ(page.layout().title, notice);
    EXPECT_LT(std::ranges::count(draw(page).pixels, paper), 1024 * 768) << "something is written";
  }
  const Page deep = open("<title>Deep</title>" + repeated("<div>", 500) + "a");
  EXPECT_EQ(deep.layout().title, "Deep") << "as deep as browsers go";
  // litehtml threw on a media query that ends in "(", which matches nothing, as in a browser.
  const Page broken = open(
      "<title>Broken</title><style>@media screen and ( { div { background: red } }</style>"
      "<div style='height: 100px'></div>");
  EXPECT_EQ(broken.layout().title, "Broken");
  // The rule inside the malformed query must not apply, so the div stays the colour of the paper.
  EXPECT_EQ(draw(broken).at(500, 50), paper);
}

TEST_F(PageTest, ARootThatPosesAsPartOfATableIsABlock) {
  EXPECT_EQ(open("<html style='display: table-cell'><title>Fine</title>a").layout().title, "Fine");
}

TEST_F(PageTest, SpansAreHeldToWhatBrowsersAllow) {
  // A row and its span added up once passed the largest int, and litehtml wrote beyond its grid.
  for (const char* span : {"rowspan=2147483647", "rowspan=4294967298", "rowspan='-2147483649'",
                           "rowspan=0", "rowspan", "colspan=-5", "rowspan=99999 colspan=nan"}) {
    // The values sit at the edges of integer parsing: the largest int, 2 to the power of 32 plus
    // 2, which would wrap round to 2, and one below the smallest int. The rest are zero, empty,
    // negative and not a number.
    SCOPED_TRACE(span);
    const Page page =
        open(fmt::format("<title>Fine</title><table><tr><td style='background: red; width: "
                         "100px; height: 100px'>a</td></tr><tr><td>b</td></tr><tr><td {}>c</td>"
                         "</tr></table>",
                         span));
    EXPECT_EQ(page.layout().title, "Fine");
    // The cell is 100 by 100, and its letter covers some of the red, so fewer pixels are asked
    // for.
    EXPECT_GT(std::ranges::count(draw(page).pixels, red), 90 * 90);
  }
}

TEST_F(PageTest, CommentsGoBeforeLitehtmlSeesThemButQuotedTextStays) {
  // litehtml would take a comment out of quotes too, and the rest of the sheet with it.
  const std::string sheet = "[title=\"/*\"] { color: blue } div { height: 100px; background: red }";
  const PageResource linked{PageResourceKind::styleSheet, pagesAddress("/pages/red.css")};
  const PageResource imported{PageResourceKind::styleSheet, pagesAddress("/pages/empty.css")};
  for (const std::string& style :
       {"<style>" + sheet + "</style>", std::string("<link rel=stylesheet href=red.css>"),
        // litehtml would take them out one by one, moving the rest each time.
        "<style>" + repeated("/**/", 200000) + sheet + "</style>"}) {
    Page page = open(style + "<body style='margin: 0'><div></div>");
    // Both sheets are given to all three pages, also to those that never asked for them. In the
    // linked one the comment before the import has to go without taking the import with it.
    page.give(linked, "/* Red */ @import url(empty.css);" + sheet);
    page.give(imported, "/**/");
    EXPECT_EQ(draw(page).at(500, 99), red);
  }
}

/// Six bands, each red where its rule applies.
std::string bands(const std::vector<std::string>& rules) {
  std::string html = "<style>body { margin: 0 } div { height: 20px }";
  for (std::size_t band = 0; band < rules.size(); ++band) {
    // Each rule is a format string, which is why its braces are doubled, and its one place
    // receives the band's selector and colour. An empty rule ignores the argument and adds
    // nothing, but still uses up its number, so the bands of two lists can be compared one by one.
    html += fmt::format(fmt::runtime(rules[band]), fmt::format("#b{} {{ background: red }}", band));
  }
  html += "</style>";
  for (std::size_t band = 0; band < rules.size(); ++band)
    html += fmt::format("<div id=b{}></div>", band);
  return html;
}

// As a browser answers them on a light screen with no wish for less motion or more contrast; a
// feature or a type that it does not know matches nothing.
TEST_F(PageTest, MediaRulesAreAnsweredAsALightScreenAnswersThem) {
  const std::vector<std::string> rules = {"@media (prefers-color-scheme: dark) {{ {} }}",
                                          "@media (prefers-color-scheme: light) {{ {} }}",
                                          "@media (prefers-reduced-motion: reduce) {{ {} }}",
                                          "@media (prefers-reduced-motion: no-preference) {{ {} }}",
                                          "@media (unknown-feature: 1) {{ {} }}",
                                          "@media screen {{ {} }}"};
  // The same six bands with the media rules already decided: an empty entry for a rule that does
  // not match, and the plain rule for one that does.
  const std::vector<std::string> applied = {"", "{}", "", "{}", "", "{}"};
  EXPECT_EQ(draw(open(bands(rules))).pixels, draw(open(bands(applied))).pixels);

  // Whether each applies, by a rule, by the media of a `<style>` or a link, and by an import.
  const std::pair<std::string_view, bool> queries[] = {
      {"(PREFERS-COLOR-SCHEME:Light)", true},
      {"not all and (prefers-color-scheme: dark)", true},
      {"not screen and (prefers-color-scheme: light)", false},
      {"only screen and (prefers-contrast: no-preference) and (min-width: 500px)", true},
      {"(prefers-reduced-motion: no-preference) and (min-width: 2000px)", false},
      {"(prefers-contrast: more)", false},
      {"(prefers-reduced-motion)", false},
      {"(prefers-color-scheme: blue)", false},
      {"not (hover-less: 1)", false},
      {"print", false},
      {"print, (prefers-color-scheme: light)", true},
      {"(prefers-color-scheme: dark), braille", false},
      {"speakers", false},
      {"screen and (max-width: 2000px)", true},
      // The ranges of level 4, where the viewport is 1024 wide and 768 high.
      {"(width >= 600px)", true},
      {"screen and (WIDTH < 600px)", false},
      {"(600px <= width <= 2000px)", true},
      {"(2000px < width)", false},
      {"(1100px > width > 1000px)", true},
      {"(height=768px)", true},
      {"(height > 10000px), (prefers-contrast: more)", false},
      {"(width >= 600px) and (prefers-color-scheme: dark)", false},
      {"(600px <= width >= 500px)", false},
      {"(hover >= 1)", false},
      {"(width >=)", false}};
  const std::string sheet = "body { margin: 0 } div { height: 100px; background: red }";
  const PageResource linked{PageResourceKind::styleSheet, pagesAddress("/pages/red.css")};
  // An unknown feature does not become a match through "not", so "not (hover-less: 1)" is false. A
  // range whose signs point opposite ways is malformed and matches nothing, although 1024 lies
  // above both 600 and 500.
  for (const auto& [query, applies] : queries) {
    SCOPED_TRACE(query);
    // The same query in four places, since each of them reaches the page by another route: inside
    // a sheet, on a style element, on a link and after an import.
    const std::string ways[] = {fmt::format("<style>@media {} {{ {} }}</style>", query, sheet),
                                fmt::format("<style media='{}'>{}</style>", query, sheet),
                                fmt::format("<link rel=stylesheet media='{}' href=red.css>", query),
                                fmt::format("<style>@import url(red.css) {};</style>", query)};
    for (const std::string& way : ways) {
      SCOPED_TRACE(way);
      Page page = open(way + "<div></div>");
      // A page whose query does not match may never ask for the sheet. It is given all the same,
      // and must then have no effect.
      page.give(linked, sheet);
      EXPECT_EQ(draw(page).at(500, 50) == red, applies);
    }
  }

  // Whatever the rules around them.
  const std::vector<std::string> nested = {
      "@media screen {{ @media (prefers-color-scheme: dark) {{ {} }} }}",
      "@media (prefers-color-scheme: dark) {{ @media screen {{ {} }} }}", "@MEDIA Screen {{ {} }}",
      "@media (prefers-color-scheme: dark) {{ p {{ color: blue }} }} {}"};
  // A rule applies if all the blocks around it match, so dark within screen fails as screen within
  // dark does. The last rule stands after the dark block has closed, and applies.
  EXPECT_EQ(draw(open(bands(nested))).pixels, draw(open(bands({"", "", "{}", "{}"}))).pixels);

  // Settled in one pass, however many rules and queries a sheet holds and however they end.
  for (const std::string& many :
       {repeated("@media (prefers-color-scheme: dark) { p { color: blue } ", 15000),
        "@media " + repeated("(prefers-contrast: more), ", 30000) + "print { p { color: blue } }",
        repeated("@media screen and ((", 40000), repeated("@import url(a.css) (a", 40000)}) {
    // The endless sheet has a style element of its own, so that whatever it leaves unclosed cannot
    // reach the rule that the test looks for.
    const Page page = open("<style>" + sheet + "</style><style>" + many + "</style><div></div>");
    EXPECT_EQ(draw(page).at(500, 50), red);
  }
}

// HTML compares these without case, and takes a link's kinds one by one.
TEST_F(PageTest, ALinkOrStyleIsASheetByItsKindsAndTypeInAnyCase) {
  const std::string sheet = "body { margin: 0 } div { height: 100px; background: red }";
  const PageResource linked{PageResourceKind::styleSheet, pagesAddress("/pages/red.css")};
  const std::pair<std::string, bool> pages[] = {
      {"<link REL='STYLESHEET' href=red.css>", true},
      {"<link rel='Stylesheet Alternate' href=red.css>", false},
      {"<link rel='icon stylesheet' type='TEXT/CSS' MEDIA='SCREEN' href=red.css>", true},
      {"<link rel=stylesheet type=text/plain href=red.css>", false},
      {"<style type='Text/CSS'>" + sheet + "</style>", true},
      {"<style type='text/x-template'>" + sheet + "</style>", false}};
  // Two reference pictures, with the sheet's rules in place and with none, stand for the two
  // possible answers.
  const Bitmap styled = draw(open("<style>" + sheet + "</style><div></div>"));
  const Bitmap plain = draw(open("<div></div>"));
  for (const auto& [head, applies] : pages) {
    SCOPED_TRACE(head);
    Page page = open("<head>" + head + "</head><div></div>");
    // Just a link can hold up the first layout, and only if it counts as a sheet; a style element
    // brings its text along.
    EXPECT_EQ(page.layout().waiting, head.starts_with("<link") && applies) << "in the head";
    page.give(linked, sheet);
    EXPECT_EQ(draw(page).pixels, (applies ? styled : plain).pixels);
  }
}

TEST_F(PageTest, VariablesAreWrittenOut) {
  const Page page = open(
      "<style>:root { --red: rgb(255, 0, 0); --box: 100px } body { margin: 0 }"
      "div { height: var(--box); background: var(--red) }</style><div></div>");
  // The box is 100 pixels high by its variable, so row 99 is the last red one.
  EXPECT_EQ(draw(page).at(500, 99), red);
  EXPECT_EQ(draw(page).at(500, 100), paper);

  // On the root itself too, which litehtml drew black.
  for (const char* root : {":root { --paper: #00f } html { background-color: var(--paper) }",
                           "html { background-color: var(--none, #00f) }"}) {
    // The second root uses a variable that is not set and falls back to the blue after the comma.
    // At y 400 the point is far below the text, so the colour must cover the whole canvas.
    EXPECT_EQ(draw(open(fmt::format("<style>{}</style>text", root))).at(500, 400), blue) << root;
  }
}

TEST_F(PageTest, APictureOfTooManyPixelsIsLeftOut) {
  Page page = open(
      "<body style='margin: 0'><img src=huge.png style='display: block'>"
      "<img src=red.png style='display: block; width: 100px; height: 100px'>");
  // 4096 by 4096 is over 16 million pixels. Left out, the picture takes no room, so the red one
  // moves up to the top of the page and covers the point at 50, 50.
  page.give({PageResourceKind::picture, pagesAddress("/pages/huge.png")}, clearPng(4096, 4096));
  page.give({PageResourceKind::picture, pagesAddress("/pages/red.png")}, redPng());
  EXPECT_EQ(draw(page).at(50, 50), red);
}

// Neither this text nor the next names its own character set, so each test can put a header, a
// mark or a meta element of its choice in front.
const std::string korean =
    "<title>부모님을 위한 안내</title><body style='margin: 0; font-size: 24px'>"
    "<h1>한국어 페이지</h1><p>안녕하세요. 아이와 함께 즐겁게 놀아 보세요!</p>";
const std::string japanese =
    "<title>保護者の方へ</title><body style='margin: 0; font-size: 24px'>"
    "<h1>日本語のページ</h1><p>こんにちは。カタカナ、ひらがな、漢字で書いています。</p>";

// Each shows as the same page written in UTF-8 does, title and all, in the game's CJK fonts.
TEST_F(PageTest, APageIsReadInTheCharacterSetThatItsHeaderBomOrMetaNames) {
  struct Case {
    // A reference to one of the texts above, which live as long as the program.
    const std::string& text;
    const char* charset;  // As the system's converters name it.
    std::vector<std::string> labels;
  };
  const Case cases[] = {{korean, "CP949", {"euc-kr", "EUC-KR", " ks_c_5601-1987 ", "windows-949"}},
                        {japanese, "CP932", {"shift_jis", "Shift_JIS", "sjis", "Windows-31J"}}};
  for (const Case& page : cases) {
    SCOPED_TRACE(page.charset);
    // The reference is the same text in UTF-8; its title and pixels are what all the other forms
    // must give.
    const Page utf8 = open("<meta charset=utf-8>" + page.text);
    const Bitmap expected = draw(utf8);
    const std::string bytes = inCharset(page.text, page.charset);
    // Each page, and the Content-Type that it comes with.
    std::vector<std::pair<std::string, std::string>> pages;
    // Four ways to name the set for each label: the header, a short meta element, the same in
    // capitals and quotes, and the older http-equiv form.
    for (const std::string& label : page.labels) {
      pages.emplace_back(bytes, fmt::format("text/html; charset={}", label));
      pages.emplace_back(fmt::format("<meta charset={}>", label) + bytes, "");
      pages.emplace_back(fmt::format("<META CHARSET=\"{}\">", label) + bytes, "text/html");
      pages.emplace_back(
          fmt::format("<meta http-equiv='Content-Type' content='text/html; charset={}'>", label) +
              bytes,
          "");
    }
    const std::string label = page.labels.front();
    // The commented element must not count, and the real one has its attributes in the reverse
    // order with a quoted name inside the content.
    pages.emplace_back(
        fmt::format("<!doctype html><!-- <meta charset=utf-8> --><html lang=x><head>"
                    "<meta content=\"text/html;CHARSET='{}'\" HTTP-EQUIV=content-type /></head>",
                    label) +
            bytes,
        "");
    // A content attribute that mentions a charset counts for nothing without the http-equiv that
    // goes with it.
    pages.emplace_back(
        fmt::format("<meta name=x content='charset=utf-8'><meta charset='{}'>", label) + bytes, "");
    // The header goes before the page's own word, and an unknown one counts for nothing.
    pages.emplace_back("<meta charset=windows-1252>" + bytes,
                       fmt::format("text/html;charset=\"{}\"", label));
    pages.emplace_back(fmt::format("<meta charset={}>", label) + bytes,
                       "text/html; charset=x-klingon");
    // A byte-order mark names only UTF-8 and UTF-16, and goes before all else.
    pages.emplace_back("\xEF\xBB\xBF<meta charset=windows-1252>" + page.text,
                       "text/html; charset=" + label);
    // The mark settles UTF-16 before any element is read, so the euc-jp that the page then claims
    // is ignored.
    pages.emplace_back("\xFF\xFE" + inCharset("<meta charset=euc-jp>" + page.text, "UTF-16LE"), "");
    pages.emplace_back("\xFE\xFF" + inCharset(page.text, "UTF-16BE"), "");
    pages.emplace_back(inCharset(page.text, "UTF-16BE"), "text/html; charset=utf-16be");
    for (const auto& [html, type] : pages) {
      SCOPED_TRACE(html.substr(0, 90) + " " + type);
      const Page named(fonts, address, html, "", {1024, 768}, type);
      EXPECT_EQ(named.layout().title, utf8.layout().title);
      EXPECT_TRUE(draw(named).pixels == expected.pixels);
    }
  }
}

// Where neither the header nor the sheet names one, that of its link, else of the sheet that
// imports it, else of the page.
TEST_F(PageTest, ASheetIsReadInTheCharacterSetThatItsHeaderBomRuleLinkOrReferrerNames) {
  // The two paragraphs are empty, and all that they show comes from the content of the sheet's
  // rules, so a sheet read in the wrong set changes the picture at once.
  const std::string head = "<body style='margin: 0; font-size: 30px'><p class=a><p class=b>";
  const std::string rules =
      "p.a:before { content: \"日本語のページ\" } p.b:after { content: \"ひらがな\" }";
  const Bitmap expected = draw(open("<style>" + rules + "</style>" + head));
  const std::string sjis = inCharset(rules, "CP932");
  const PageResource sheet{PageResourceKind::styleSheet, pagesAddress("/pages/a.css")};
  const PageResource imported{PageResourceKind::styleSheet, pagesAddress("/pages/b.css")};
  struct Case {
    std::string page;
    std::string sheet;
    std::string type;
  };
  // The cases set the sources against each other: the header beats the sheet's rule and its link,
  // the sheet's rule beats its link, the link beats the page, and a byte-order mark beats the
  // header.
  const Case cases[] = {
      {"<link rel=stylesheet href=a.css>", sjis, "text/css; charset=Shift_JIS"},
      {"<link rel=stylesheet href=a.css>", "@charset \"shift_jis\";" + sjis, ""},
      {"<link rel=stylesheet href=a.css charset=SJIS>", sjis, "text/css"},
      {"<meta charset=shift_jis><link rel=stylesheet href=a.css>", sjis, ""},
      {"<meta charset=shift_jis><link rel=stylesheet href=a.css charset=utf-8>", rules, ""},
      {"<link rel=stylesheet href=a.css charset=euc-kr>", "@charset \"shift_jis\";" + sjis, ""},
      {"<link rel=stylesheet href=a.css charset=euc-kr>", sjis, "text/css; charset=sjis"},
      {"<link rel=stylesheet href=a.css charset=euc-kr>", "\xEF\xBB\xBF" + rules,
       "text/css; charset=sjis"},
      {"<link rel=stylesheet href=a.css charset=sjis>", "@import url(b.css);", ""},
      {"<link rel=stylesheet href=a.css>", "@charset \"sjis\"; @import url(b.css);", ""},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.page + " " + test.sheet.substr(0, 20) + " " + test.type);
    Page page = open(test.page + head);
    page.give(sheet, test.sheet, test.type);
    // Here the first sheet is plain ASCII and the bytes are in the one that it imports, which has
    // to inherit the set from its importer.
    if (test.sheet.find("@import") != std::string::npos) page.give(imported, sjis);
    EXPECT_TRUE(draw(page).pixels == expected.pixels);
  }
  // The counter-check: read as part of a page that names no set, the same bytes do not give the
  // expected picture.
  EXPECT_FALSE(draw(open("<style>" + sjis + "</style>" + head)).pixels == expected.pixels);
}

// They fall to UTF-8, where the bytes that are not UTF-8 show as replacement marks.
TEST_F(PageTest, APageThatNamesAnUnknownSetOrOneThatItDoesNotUseIsReadAsUtf8OrShowsMarks) {
  const std::string bytes = inCharset(korean, "CP949");
  const Page utf8 = open("<meta charset=utf-8>" + bytes);
  // The Korean bytes are no valid UTF-8, so the reference itself must show marks. The pages below
  // have to go wrong in just this way.
  EXPECT_THAT(utf8.layout().title, testing::HasSubstr("\uFFFD"));
  const Bitmap marks = draw(utf8);
  EXPECT_FALSE(marks.pixels == draw(open("<meta charset=utf-8>" + korean)).pixels);
  for (const char* head :
       {"<meta charset=x-klingon>", "<meta charset=>", "<meta charset='euc kr'>",
        "<meta http-equiv=refresh content='0; charset=euc-kr'>", "<meta content='charset=euc-kr'>",
        "<!--<meta charset=euc-kr>-->", "<metacharset=euc-kr>", "<meta charset=utf-16le>",
        "<meta charset=\"unicode-1-1-utf-8\">"}) {
    SCOPED_TRACE(head);
    // Every head must leave the page at UTF-8. A meta element that says utf-16le was itself read
    // as ASCII, so it cannot be true and means UTF-8.
    const Page page = open(std::string(head) + bytes);
    EXPECT_EQ(page.layout().title, utf8.layout().title);
    EXPECT_TRUE(draw(page).pixels == marks.pixels);
  }
  // Beyond the first 1024 bytes a page names none.
  const std::string far = std::string(1024, ' ');
  EXPECT_TRUE(draw(open(far + "<meta charset=euc-kr>" + bytes)).pixels ==
              draw(open(far + "<meta charset=utf-8>" + bytes)).pixels);

  // One that names a set that it does not use shows what its bytes are in that set, and nothing
  // that it holds of another set breaks it.
  const std::string noise = [] {
    std::string all;
    // As 7919 is odd, 256 steps in a row pass through every byte value once, so the 4096 bytes
    // hold each value 16 times, in the same order on every run.
    for (int byte = 0; byte < 4096; ++byte) all += static_cast<char>((byte * 7919 + 13) % 256);
    return all;
  }();
  for (const char* label : {"shift_jis", "euc-kr", "euc-jp", "iso-2022-jp", "gb18030", "big5",
                            "utf-16le", "utf-16be", "replacement", "x-user-defined", "koi8-u"}) {
    SCOPED_TRACE(label);
    for (const std::string& text :
         {japanese.substr(japanese.find("<body")), bytes.substr(bytes.find("<body")), noise,
          std::string("\x82"), std::string("\x1B$B")}) {
      const Page page = open(fmt::format("<meta charset={}><title>Named</title>", label) + text);
      // That set is read as a single mark, since its pages could be read as others.
      EXPECT_EQ(page.layout().title, label == std::string_view("replacement") ? "" : "Named");
      // The picture is not compared; drawing must just come to an end with whatever letters these
      // bytes made.
      draw(page);
    }
  }
}

/// Pages that estimates of what they would cost once turned into the notice, though they cost
/// little.
// litehtml matches every selector against every element, and those that name a tag, class or id
// that the page has not go before it reads them: the picture stays as it was.
TEST_F(PageTest, SelectorsThatNoElementCanMatchGoAndThePictureStays) {
  const std::string html =
      "<body style='margin: 0'><div id=top class='band First'><p class=note>A note <em>here</em>"
      "</p></div><section><h2 title=t>Heading</h2><span class=tag>Tag</span></section>"
      "<ul><li class=item>One<li class=item id=last>Two</ul><div class=end></div>";
  // Each kind of selector appears in a form that this page can match and in one that it cannot,
  // some of them mixed in one list or nested in media rules. It ends in a stray brace, after which
  // the rules must still be treated alike in both modes.
  const std::string sheet =
      "div { height: 40px } nav { height: 300px } .band { background: red } .absent { "
      "background: blue } #top { border-top: 4px solid green } #bottom { border-top: 40px solid "
      "green } div p { color: blue } aside p, div aside { color: red } div > p em { font-weight: "
      "bold } article > p { font-size: 40px } h2 + span { color: green } h3 + span, h2 + .missing "
      "{ font-size: 60px } h2 ~ span.tag { background: yellow } li.item:first-child { color: red } "
      "li.gone:first-child { color: blue } p.note::before { content: 'Before' } p.missing::after "
      "{ content: 'After' } li#LAST, li#gone:hover { color: purple } .FIRST { border-left: 10px "
      "solid blue }\n* .absent,\n.nothing, [title] { background: #0f0 } section :not(.absent) { "
      "margin-left: 5px } h2.ab\\73 ent { font-size: 70px } ul li, ol li { margin-bottom: 3px } "
      "@media screen { .absent { color: red } li { padding: 2px } @media (min-width: 100px) { "
      ".gone { color: red } #last { background: #ccc } } } @font-face { font-family: x } "
      "div.end { height: 10px; background: red } a } b { color: red } .gone { height: 90px }";
  const PageResource linked{PageResourceKind::styleSheet, pagesAddress("/pages/rules.css")};
  for (const std::string& style :
       {"<style>" + sheet + "</style>", std::string("<link rel=stylesheet href=rules.css>")}) {
    SCOPED_TRACE(style.substr(0, 10));
    // Draws the page with the selectors kept or left out, and everything else the same.
    const auto drawn = [&](UnmatchableRules unmatchable) {
      Page page(fonts, address, style + html, notice, {1024, 768}, {}, Beginning::withRest,
                unmatchable);
      page.give(linked, sheet);
      return draw(page);
    };
    const Bitmap read = drawn(UnmatchableRules::read);
    EXPECT_EQ(drawn(UnmatchableRules::leftOut).pixels, read.pixels);
    // What applies does, through a selector of a kind that stays or through case.
    EXPECT_EQ(read.at(900, 20), red);
    // The left border of ten pixels comes from ".FIRST" while the class is "First". The page has
    // no doctype, and in that mode classes are compared without case.
    EXPECT_EQ(read.at(5, 20), blue);
    EXPECT_GT(std::ranges::count(read.pixels, Pixel{0, 255, 0, 255}), 1000);
  }

  // Which selectors go, by the page's names.
  const PageNames names{
      .tags = {"html", "head", "body", "div", "p"}, .classes = {"note"}, .ids = {"top"}};
  // A selector goes if any part of it, even an ancestor, names something absent, and it takes its
  // comma along. A rule left with no selector goes with its block. Escapes, negations, namespaces
  // and malformed selectors are kept, and after a stray brace the rest is left as written.
  const std::pair<std::string_view, std::string_view> sheets[] = {
      {"p { c } nav { d }", "p { c } "},
      {".note, .gone, div { c }", ".note, div { c }"},
      {"div .gone p { c } #TOP > P.Note { d }", " #TOP > P.Note { d }"},
      {"div:hover .gone::before, .gone:first-child { c }", ""},
      {"[title], .gone { c } :not(.gone) { d } .gone\\:x { e }",
       "[title], .gone { c } :not(.gone) { d } .gone\\:x { e }"},
      {"svg|rect { c } .gone > { d } p\n.gone { e } * { f }",
       "svg|rect { c } .gone > { d } p\n.gone { e } * { f }"},
      {"@media screen { .gone { c } p { d } } @page { x }",
       "@media screen {  p { d } } @page { x }"},
      {"@import url(a.css); .gone { c }", "@import url(a.css); "},
      {"a } .gone { c } .gone { d }", "a } .gone { c } .gone { d }"},
  };
  for (const auto& [given, kept] : sheets) EXPECT_EQ(matchableSheet(given, names), kept) << given;

  // In one pass, however the sheet is made.
  for (const std::string& many :
       {repeated(".gone, ", 100000) + "div { height: 9px; background: red }",
        repeated(".gone { color: blue } ", 50000) + "div { height: 9px; background: red }",
        repeated("@media screen { ", 500) + "div { height: 9px; background: red }" +
            repeated("}", 500),
        // litehtml's own reading of these costs as much as it did.
        "div { height: 9px; background: red }" + repeated("@media screen { .gone { c } ", 300),
        "div { height: 9px; background: red }" + repeated("} .gone {", 300)}) {
    // The div's rule stands at the end, the middle or the start of the long sheet and must survive
    // it. It makes the div 9 pixels high, so y 5 is inside.
    const Page page = open("<style>" + many + "</style><body style='margin: 0'><div></div>");
    EXPECT_EQ(draw(page).at(500, 5), red);
  }
}

TEST_F(PageTest, FairPagesShow) {
  std::string rules;
  for (int rule = 0; rules.size() < 138 << 10; ++rule) {
    // The doubled braces are plain ones in the result. The heading's level runs from 1 to 6 with
    // the number of the rule.
    rules += fmt::format(
        ".body .content .section-{0} h{1}.link-{0}, .content dl.c{0} dt {{ margin: 0 0 24px; "
        "color: #404040; font-size: 90%; border: 1px solid #e1e4e5 }}\n",
        rule, rule % 6 + 1);
  }
  const std::string icon = "<svg width=24 height=24><path d='M12 2L2 22h20z'/></svg>";
  std::string apps = "<svg width=300 height=80><rect width=300 height=80 fill='#fc0'/></svg>";
  for (int app = 0; app < 300; ++app) {
    apps += fmt::format(
        "<div><h3>App {0}</h3><a href=/{0}/ios>App Store</a> <a href=/{0}/gp>"
        "Google Play</a> <a href=/{0}/amazon>Amazon</a></div>",
        app);
  }
  std::string ideographs = "<meta charset=utf-8>";
  for (int letter = 0; letter < 37000; ++letter) {
    if (letter % 500 == 0) ideographs += "<p>";
    // 7919 has no factor in common with 20000, so the first 20000 letters are all different, from
    // U+4E00 up to U+9C1F, and the fonts must supply many glyphs instead of the same few.
    const char32_t code = 0x4E00 + (letter * 7919) % 20000;
    // All of these codes take three bytes in UTF-8, so they are put together by hand: U+4E00
    // becomes E4 B8 80.
    ideographs += static_cast<char>(0xE0 | (code >> 12));
    ideographs += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    ideographs += static_cast<char>(0x80 | (code & 0x3F));
  }
  const std::string words = repeated("word ", 60);
  std::string tables = fmt::format("<table><tr><td>{0}<td>{0}<td>{0}</table>", words);
  // Each turn puts the table so far into the third cell of a new one, which ends with six tables,
  // one within another, and 13 cells of words.
  for (int level = 0; level < 5; ++level) {
    tables = fmt::format("<table border=1><tr><td>{0}<td>{0}<td>{1}</table>", words, tables);
  }
  std::string tags = "<ul>";
  for (int item = 0; item < 2700; ++item)
    tags += fmt::format("<li><b>Item {}</b> words</li>", item);

  const std::pair<std::string, std::string> pages[] = {
      {"<link rel=stylesheet href=docs.css><h1>Docs</h1><p>Text", rules},
      {icon + "<script>for (var i=0;i<n;i++) {}</script><p>The end", ""},
      {"<math><mi>x</mi></math><script>for (var i=0;i<n;i++) {}</script><p>The end", ""},
      {apps, ""},
      {ideographs, ""},
      {tables, ""},
      {tags, ""}};
  for (const auto& [html, sheet] : pages) {
    SCOPED_TRACE(html.substr(0, 60));
    Page page = open("<title>Fair</title>" + html);
    // Only the first page links to a sheet, so the others have an empty one here and are drawn as
    // they are.
    if (!sheet.empty()) {
      page.give({PageResourceKind::styleSheet, pagesAddress("/pages/docs.css")}, sheet);
    }
    const PageLayout layout = page.layout();
    // The notice has a title of its own, so this one shows that the page was not replaced by it.
    EXPECT_EQ(layout.title, "Fair");
    EXPECT_GT(layout.height, 60);
    EXPECT_LT(std::ranges::count(draw(page).pixels, paper), 1024 * 768);
  }
}

}  // namespace
}  // namespace jumblix

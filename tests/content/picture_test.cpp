/*
 * Draws shapes from SVG text and from code, then judges the pixels, outlines and files that come
 * out. The HouseStyle tests share one target, a red shape from 20 to 80 with its shade at the
 * lower right, so each way of drawing goes through expectHouseShade. Flat copies are drawn by
 * librsvg from memory and compared with the built picture. The remaining tests read path data, PNG
 * pixels, convex pieces and encoded videos.
 */
#include "content/picture/picture.hpp"

#include <set>
#include <string_view>

#include <gmock/gmock.h>
#include <librsvg/rsvg.h>
#include <png.h>
#include <pugixml.hpp>

#include "content/picture/outline.hpp"
#include "content/picture/svg.hpp"
#include "content/picture/video.hpp"
#include "content/scratch_project.hpp"

namespace jumblix::content {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Tells whether a pixel has the color, give or take 2 of 255 in each channel, which leaves room
// for rounding. On failure the pixel is printed in hexadecimal.
testing::AssertionResult shows(const Image& image, int x, int y, Color color) {
  const std::uint32_t pixel = image.at(x, y);
  const auto near = [pixel](int shift, double value) {
    // The shift binds tighter than the mask, so this takes one byte: 0xFFFF0000 >> 16 & 255 is
    // 255, the red of an opaque red pixel.
    return std::abs(double(pixel >> shift & 255) - value * 255) <= 2;
  };
  if (near(24, color.alpha) && near(16, color.red) && near(8, color.green) && near(0, color.blue)) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << x << "," << y << " is " << std::hex << pixel;
}

/// Of a red shape that covers 20 to 80 both ways, shaded at least 6 deep.
void expectHouseShade(const Image& image) {
  EXPECT_TRUE(shows(image, 25, 50, palette::red));
  EXPECT_TRUE(shows(image, 50, 25, palette::red));
  EXPECT_TRUE(shows(image, 50, 50, palette::red));
  // Three pixels inside the edge at 80, well within a shade 6 deep.
  EXPECT_TRUE(shows(image, 77, 50, shade(palette::red)));
  EXPECT_TRUE(shows(image, 50, 77, shade(palette::red)));
  // Starts at 20 and is 60 wide, so the shade lies inside the shape and adds nothing around it.
  EXPECT_EQ(image.inkBounds(), (PixelRect{20, 20, 60, 60}));
}

TEST(HouseStyle, AnySvgShapeIsShadedOnTheLowerRight) {
  // All cover 20 to 80, some turned or mirrored, where a shade that moved with the shape would
  // land on the wrong side. The fourth has two parts that overlap from 45 to 55. Shaded one by
  // one, the first would be dark from 47 to 55, and the check at 50,50 would fail. The strokes of
  // no length are dots 60 wide.
  const char* const shapes[] = {
      "<rect data-shade='8' x='20' y='20' width='60' height='60' rx='9' fill='red'/>",
      "<circle data-shade='8' cx='50' cy='50' r='30' fill='red' transform='rotate(150 50 50)'/>",
      "<g transform='scale(-1 1)' fill='red'><circle data-shade='8' cx='-50' cy='50' r='30'/></g>",
      "<path data-shade='8' d='M20,20H55V80H20ZM45,20H80V80H45Z' fill='red'/>",
      "<path data-shade='8' d='M50,50h0' fill='none' stroke='red' stroke-width='60'/>",
      "<g data-shade='8'><path d='M50,50h0' stroke='red' stroke-width='60'/></g>",
      "<use href='_parts.svg#ball' x='50' y='50' color='red'/>"};
  ScratchProject tree;
  tree.writeSvg("_parts.svg", 1, 1,
                "<circle id='ball' data-shade='8' r='30' fill='currentColor'/>");
  for (const char* shape : shapes) {
    SCOPED_TRACE(shape);
    tree.writeSvg("a.svg", 100, 100, shape);
    ASSERT_THAT(tree.compile().errors, IsEmpty());
    expectHouseShade(tree.image("a.png"));
  }
}

TEST(HouseStyle, CodeShadesTheSameWayHoweverTheShapeIsTurned) {
  // The halves reach from -30 to 5 and from -5 to 30. They overlap in the middle, where no seam of
  // shade may show.
  const Path halves = rectangle({-30, -30, 35, 60}) + rectangle({-30, -30, 35, 60}).mirrored();
  for (const Placement& placement :
       {Placement{.at = {50, 50}, .rotation = 90}, Placement{.at = {50, 50}, .xScale = -1}}) {
    expectHouseShade(render({100, 100, [&](Canvas& canvas) {
                               canvas.placed(placement, [&] {
                                 canvas.shaded(halves, palette::red, Point{8, 8});
                               });
                             }}));
    // The same look from an ordinary fill, with the shade added to whatever the group has drawn.
    expectHouseShade(
        render({100, 100, [&](Canvas& canvas) {
                  canvas.placed(placement, [&] {
                    canvas.shadedTogether({8, 8}, [&] { canvas.fill(halves, palette::red); });
                  });
                }}));
  }
}

TEST(HouseStyle, DetailsStayInsideTheirShapeAndUnderItsShade) {
  ScratchProject tree;
  // The red details are wider than the blue shape and hide it completely. They must be cut off at
  // 20 and 80, and the shade must lie over them, or 77,50 would be plain red.
  tree.writeSvg("a.svg", 100, 100,
                "<rect data-shade='8' x='20' y='20' width='60' height='60' fill='blue'/>"
                "<rect class='inside' width='100' height='50' fill='red'/>"
                "<rect class='inside' y='40' width='100' height='60' fill='red'/>");
  ASSERT_THAT(tree.compile().errors, IsEmpty());
  expectHouseShade(tree.image("a.png"));
}

/// SVG text as librsvg draws it from memory, where it could reach no other file.
Image drawnFromMemory(const std::string& svg, int width, int height) {
  GError* error = nullptr;
  RsvgHandle* handle =
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
  // No handle means that the text could not be parsed, and the error is then set.
  if (!handle) {
    ADD_FAILURE() << error->message;
    return {};
  }
  Image image(width, height);
  const RsvgRectangle whole{0, 0, double(width), double(height)};
  // The temporary Canvas lives until the end of this statement, so its cairo context is there for
  // the whole drawing.
  EXPECT_TRUE(rsvg_handle_render_document(handle, Canvas(image).cairo(), &whole, &error));
  g_object_unref(handle);
  return image;
}

TEST(HouseStyle, AFlatCopyLooksTheSameToOtherProgramsAndBorrowsNothing) {
  ScratchProject tree;
  tree.writeSvg("_parts.svg", 1, 1,
                "<circle id='ball' data-shade='8' r='30' fill='currentColor'/>");
  tree.writeSvg("a.svg", 100, 100, "<use href='_parts.svg#ball' x='50' y='50' color='red'/>");
  // Reads the source itself, so no build is needed first.
  const std::string flat = Svg::flatText(tree.project.folder / "content/a.svg");
  EXPECT_THAT(flat, Not(HasSubstr("_parts.svg")));
  expectHouseShade(drawnFromMemory(flat, 100, 100));
}

/// Renderers of SVG Tiny pass over clips, classes and definitions, and round corners their own
/// way, so a flat copy holds only groups and shapes painted by plain attributes.
void expectPlain(const pugi::xml_node root) {
  EXPECT_EQ(root.attribute("viewBox").value(), std::string("0 0 120 120"));
  const std::set<std::string_view> elements{"g",    "path", "circle",   "ellipse",
                                            "rect", "line", "polyline", "polygon"};
  // The query also finds the root, which is excused below because svg is not among the plain
  // elements.
  for (const pugi::xpath_node found : root.select_nodes("//*")) {
    const pugi::xml_node node = found.node();
    EXPECT_TRUE(node == root || elements.contains(node.name())) << node.name();
    for (const pugi::xml_attribute attribute : node.attributes()) {
      const std::string_view name = attribute.name();
      // A url( would point to a clip, gradient or filter defined elsewhere.
      EXPECT_THAT(attribute.value(), Not(HasSubstr("url("))) << name;
      EXPECT_TRUE(name != "class" && name != "id" && !name.starts_with("data-")) << name;
      EXPECT_FALSE(name == "rx" || name == "ry") << "a rounded <rect>";
    }
  }
}

TEST(HouseStyle, AFlatCopyHoldsOnlyPlainShapesThatLookTheSame) {
  ScratchProject tree;
  // Brings together what a flat copy has to resolve: a borrowed group, an inherited colour,
  // details cut to their shape, a shade on a detail and, in a.svg, rounded corners and a rotation.
  tree.writeSvg(
      "_parts.svg", 1, 1,
      "<g id='ball'><circle data-shade='8' r='40' fill='currentColor'/>"
      "<rect class='inside' data-shade='4' x='-50' y='-8' width='100' height='14' fill='ivory'/>"
      "<path class='inside' d='M-50,20H50' stroke='blue' stroke-width='8'/>"
      "<path d='M-12,-16h0M12,-16h0' stroke='navy' stroke-width='10'/></g>");
  tree.writeSvg("a.svg", 120, 120,
                "<rect data-shade='6' x='4' y='4' width='112' height='112' rx='24' fill='yellow'/>"
                "<use href='_parts.svg#ball' transform='translate(60 60) rotate(20)' "
                "color='red'/>");
  ASSERT_THAT(tree.compile().errors, IsEmpty());
  const std::string flat = Svg::flatText(tree.project.folder / "content/a.svg");
  pugi::xml_document xml;
  ASSERT_TRUE(xml.load_string(flat.c_str()));
  expectPlain(xml.document_element());

  // Cut edges stray by a hundredth of a pixel, which only shows in a few edge pixels.
  const Image styled = tree.image("a.png");
  const Image plain = drawnFromMemory(flat, 120, 120);
  // Counts channels and not pixels, so one pixel can add up to four.
  int unlike = 0;
  for (int y = 0; y < 120; ++y) {
    for (int x = 0; x < 120; ++x) {
      for (int shift = 0; shift < 32; shift += 8) {
        // Made signed before subtracting, as an unsigned difference below zero would wrap to a
        // huge number.
        const int difference =
            int(styled.at(x, y) >> shift & 255) - int(plain.at(x, y) >> shift & 255);
        if (std::abs(difference) > 8) ++unlike;
      }
    }
  }
  EXPECT_LE(unlike, 12);
}

TEST(HouseStyle, AFlatCopyRefusesWhatOtherProgramsDrawOtherwise) {
  ScratchProject tree;
  // Each has to be refused with an exception, not drawn differently without a word. The text
  // depends on a font that another program may lack.
  for (const char* faulty : {
           "<g data-shade='8'><circle r='30'/><circle cx='20' r='30'/></g>",  // shaded by a filter
           "<text font-family='Quicksand'>A</text>",
           "<circle data-shade='8' r='30' fill='red' opacity='.5'/>",  // on the shape and its shade
       }) {
    tree.writeSvg("a.svg", 100, 100, faulty);
    EXPECT_THROW(Svg::flatText(tree.project.folder / "content/a.svg"), std::runtime_error)
        << faulty;
  }
}

TEST(PathData, ReadsEveryCommand) {
  // Boxes are x, y, width and height. In the first, pairs after M go on as lines and "20-5" splits
  // at the minus, which gives the corners 10,10, 20,10 and 20,-5. After z the pen is back at the
  // start, so the second ends at 9.5,10.5. T and s mirror the control point before them and swing
  // to the other side. In "0040,0" two flags stand without spaces before the 40, and the radius of
  // 1 grows to 20 to span it.
  const std::pair<const char*, Box> cases[] = {
      {"M10 10 20 10 20-5z", {10, -5, 10, 15}},
      {"m10,10h10v10zl-.5.5", {9.5, 10, 10.5, 10}},
      {"M0,0Q10,20 20,0T40,0", {0, -10, 40, 20}},
      {"M0,0c0,40 20,40 20,0s20,-40 20,0", {0, -30, 40, 60}},
      {"M0,0A10,10 0 0 1 10,10", {0, 0, 10, 10}},
      {"M0,0A10,10 0 1 1 10,10", {0, -10, 20, 20}},
      {"M0,0A10,10 0 1 0 10,10", {-10, 0, 20, 20}},
      {"M0,0a1,1 0 0040,0", {0, 0, 40, 20}},
      {"M0,0A20,10 90 0 1 0,40", {0, 0, 10, 40}}};
  for (const auto& [data, expected] : cases) {
    const Box box = Path(data).bounds();
    EXPECT_LT(length({box.x - expected.x, box.y - expected.y}), 0.1) << data;
    EXPECT_LT(length({box.width - expected.width, box.height - expected.height}), 0.1) << data;
  }
  // In turn: no command, no starting point, half a pair, numbers after Z, an unknown letter, and a
  // flag that is neither 0 nor 1.
  for (const char* bad : {"5,5", "h5", "M0,0L5", "M0,0Z5,5", "M0,0X", "M0,0A5,5 0 2 0 1,1"}) {
    EXPECT_THROW(Path{bad}, std::runtime_error) << bad;
  }
}

TEST(Png, HasNoDarkFringeInEitherArtSet) {
  ScratchProject tree;
  tree.writeSvg("a.svg", 41, 40, "<circle cx='20' cy='20' r='13.3' fill='#fff'/>");
  tree.compile();
  // The width is odd on purpose: half of 41 is 20.5, which must round up to 21.
  for (const auto& [file, width] : {std::pair{"a.png", 41U}, {"a-x05.png", 21U}}) {
    png_image png{.version = PNG_IMAGE_VERSION};
    ASSERT_TRUE(png_image_begin_read_from_file(&png, tree.resource(file).c_str()));
    EXPECT_EQ(png.width, width);
    // Has to be set between the two calls. It makes libpng deliver four bytes per pixel, the size
    // the buffer is made for.
    png.format = PNG_FORMAT_RGBA;
    std::vector<std::array<unsigned char, 4>> pixels(std::size_t(png.width) * png.height);
    ASSERT_TRUE(png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr));
    for (std::size_t i = 1; i + 1 < pixels.size(); ++i) {
      // Smooth scaling mixes neighbouring pixels, so a clear pixel beside a visible one must be
      // white as well, or its colour would darken the edge. The circle keeps away from the
      // borders, so the step from one row to the next does no harm.
      const bool sampled = pixels[i - 1][3] + pixels[i][3] + pixels[i + 1][3] > 0;
      ASSERT_TRUE(!sampled || pixels[i][0] == 255) << file << " pixel " << i;
    }
  }
}

TEST(ConvexPieces, AreValidBodiesThatFollowTheOutline) {
  // Hard cases for convex pieces: a round outline, a star with notches, a U, a crescent, and two
  // circles that do not touch.
  const Path shapes[] = {circle({150, 150}, 140), star({150, 150}, 140, 50, 7, 10),
                         "M0,0H30L50,270H250L270,0H300V300H0Z",
                         "M20,40C40,280 260,280 280,40C200,190 100,190 20,40Z",
                         circle({70, 70}, 50) + circle({220, 220}, 60)};
  for (const Path& shape : shapes) {
    const Image image = render({300, 300, [&](Canvas& c) { c.fill(shape, palette::ink); }});
    Path body;
    for (const Polygon& piece : convexPieces(image)) {
      EXPECT_THAT(piece.size(), testing::AllOf(testing::Ge(3U), testing::Le(8U)));
      for (std::size_t i = 0; i < piece.size(); ++i) {
        const Point next = piece[(i + 1) % piece.size()];
        // Every corner must turn the same way, and none may be straight. The indices wrap, so in a
        // triangle the corner after the last is the first.
        EXPECT_GT(cross(next - piece[i], piece[(i + 2) % piece.size()] - next), 0);
      }
      // Pieces are measured from the centre of the picture, here 150,150.
      body += polygon(piece).moved({150, 150});
    }
    // Away from the outline, body and picture must agree.
    for (const auto& [kept, taken] : {std::pair{body, shape}, {shape, body}}) {
      const Image rest = render({300, 300, [&](Canvas& canvas) {
                                   canvas.fill(kept, palette::black);
                                   canvas.fill(taken, palette::white);
                                   // Hides 6 pixels on either side of the outline, where the
                                   // pieces may stray. Whatever is still fully black is a real
                                   // difference.
                                   canvas.stroke(shape, palette::white, 12);
                                 }});
      EXPECT_EQ(std::ranges::count(rest.pixels(), 0xFF000000), 0);
    }
  }
  // Too small to yield a body, which must be an error and not an empty list.
  const Image speck = render({50, 50, [](Canvas& c) { c.fill(circle({9, 9}, 3), palette::ink); }});
  EXPECT_THROW(convexPieces(speck), std::runtime_error);
}

TEST(Video, IsTheSameFileEveryTimeAndAFailedEncodingIsAnError) {
  ScratchProject tree;
  const auto job = [](const std::string& path, int side) {
    const Video video{side, side, 0.2, [](Canvas& canvas, double time) {
                        canvas.paint(mix(palette::red, palette::blue, time));
                      }};
    // The digest differs with the path, so b.mp4 is encoded itself and not fetched as a copy of
    // a.mp4. The lambda copies the video, which is gone by the time the job runs.
    return PlannedJob{{path, {}, [=](Output& output) { writeVideo(output, path, video); }},
                      digest(path)};
  };
  // Only the odd side of 63 fails; the other two videos are still made.
  EXPECT_THAT(build({job("a.mp4", 64), job("b.mp4", 64), job("odd.mp4", 63)}, tree.options).errors,
              testing::ElementsAre("odd.mp4: ffmpeg failed"));
  // The mark of H.264 video in an MP4 file.
  EXPECT_THAT(readFile(tree.resource("a.mp4")), testing::HasSubstr("avc1"));
  // Holds only if neither the time nor the name of the file gets into the encoding.
  EXPECT_EQ(readFile(tree.resource("a.mp4")), readFile(tree.resource("b.mp4")));
}

}  // namespace
}  // namespace jumblix::content

/*
 * Builds small GIF, WebP and SVG pictures in memory, shows them in pages and checks the colours of
 * the pixels drawn. The encoders at the top return a picture's bytes as a string. The fixture
 * opens markup as a page at a fixed address, gives it those bytes under the address that the
 * markup's relative name resolves to, and then draws it into a bitmap, in that order. Parts are
 * told apart by pure colours: red and blue for the picture, green for the page behind it.
 */
#include <cstdlib>
#include <cstring>

#include <fmt/format.h>
#include <gif_lib.h>
#include <gmock/gmock.h>
#include <webp/encode.h>
#include <webp/mux.h>

#include "platform/display/text.hpp"
#include "platform/files/files.hpp"
#include "platform/render/bitmap.hpp"
#include "support/platform_test.hpp"
#include "worker/page/page.hpp"

namespace jumblix {
namespace {

constexpr Pixel red{255, 0, 0, 255};
constexpr Pixel blue{0, 0, 255, 255};
// The same green as the `#0f0` background that `open` gives the body, so finding it means that
// nothing covers the page there.
constexpr Pixel green{0, 255, 0, 255};
constexpr Pixel paper{255, 255, 255, 255};
// Relative names resolve against its folder: `a.svg` in the markup becomes `/pages/a.svg`, which
// is the path that `withPicture` builds.
constexpr const char* address = "http://pages.example/pages/index";

std::string pagesAddress(std::string_view path) {
  return fmt::format("http://pages.example{}", path);
}

// Allows each channel to be 24 off, for lossy encoding and scaling: 231 passes for 255, and 230
// does not. Alpha is not compared.
bool near(Pixel a, Pixel b) {
  const auto close = [](int x, int y) { return std::abs(x - y) <= 24; };
  return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b);
}

/// Red on its left half, and clear or blue on its right.
Bitmap halves(int width, int height, Pixel right = {}) {
  Bitmap bitmap = Bitmap::filled(width, height, red);
  for (int y = 0; y < height; ++y) {
    // The half is rounded down, so an odd width gives its extra column to the right: 5 wide is 2
    // red and 3 of the other.
    for (int x = width / 2; x < width; ++x) bitmap.at(x, y) = right;
  }
  return bitmap;
}

/// Its first frame red on the left and clear on the right, by a colour that the frame calls
/// clear; a second frame of blue, which is not shown.
std::string gifOf(int width, int height, bool interlaced, int screenWidth = 0) {
  std::string bytes;
  // It captures nothing, so that it converts to the plain function pointer that giflib takes; the
  // string reaches it through `UserData`. It returns the whole length, as giflib takes any other
  // count for a failed write.
  const auto write = [](GifFileType* gif, const GifByteType* data, int length) {
    static_cast<std::string*>(gif->UserData)
        ->append(reinterpret_cast<const char*>(data), static_cast<std::size_t>(length));
    return length;
  };
  int error = 0;
  GifFileType* gif = EGifOpen(&bytes, write, &error);
  // The clear colour is set in an extension of GIF89a, and the version goes out with the screen
  // description, so this comes first.
  EGifSetGifVersion(gif, true);
  // A colour map's size must be a power of two. Index 1 is a cyan that no test expects, so a
  // decoder that ignored the clear colour would show it.
  const GifColorType colours[4] = {{255, 0, 0}, {0, 255, 255}, {0, 0, 255}, {0, 0, 0}};
  ColorMapObject* map = GifMakeMapObject(4, colours);
  // A `screenWidth` other than zero sets both sides of the screen and leaves the frame alone:
  // 65535 declares a square of that side around a frame of 8x8.
  EGifPutScreenDesc(gif, screenWidth ? screenWidth : width, screenWidth ? screenWidth : height, 2,
                    0, map);
  const auto frame = [&](int colour, int clear) {
    GraphicsControlBlock control{.DisposalMode = DISPOSE_BACKGROUND, .TransparentColor = clear};
    GifByteType extension[4];
    EGifGCBToExtension(&control, extension);
    EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, extension);
    EGifPutImageDesc(gif, 0, 0, width, height, interlaced, nullptr);
    std::vector<GifPixelType> row(static_cast<std::size_t>(width));
    // An interlaced file holds its rows in another order, and giflib leaves that order to its
    // caller. Here every row is alike, so writing them from the top down serves both.
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) row[x] = x < width / 2 ? colour : 1;
      EGifPutLine(gif, row.data(), width);
    }
  };
  frame(0, 1);
  // Index 1 is opaque in this frame, so its right half is cyan. Were it shown instead of the
  // first, neither half would pass.
  frame(2, NO_TRANSPARENT_COLOR);
  // Closing writes the trailer and frees `gif` with its own copy of the colours; the map made here
  // still has to be freed.
  EGifCloseFile(gif, &error);
  GifFreeMapObject(map);
  return bytes;
}

// Takes over a buffer that the WebP encoder allocated: copies it, then frees it with the library's
// own function, so the caller must not use `data` again.
std::string taken(std::uint8_t* data, std::size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  WebPFree(data);
  return bytes;
}

std::string losslessWebp(const Bitmap& bitmap) {
  std::uint8_t* out = nullptr;
  // The pixels are passed as packed bytes from the first red one, four to a pixel, so a row's
  // stride is four times the width.
  const std::size_t size = WebPEncodeLosslessRGBA(&bitmap.pixels[0].r, bitmap.width, bitmap.height,
                                                  bitmap.width * 4, &out);
  return taken(out, size);
}

std::string lossyWebp(const Bitmap& bitmap) {
  std::uint8_t* out = nullptr;
  const std::size_t size =
      WebPEncodeRGBA(&bitmap.pixels[0].r, bitmap.width, bitmap.height, bitmap.width * 4, 90, &out);
  return taken(out, size);
}

/// `first`, then a frame of blue.
std::string animatedWebp(const Bitmap& first) {
  WebPAnimEncoderOptions options;
  WebPAnimEncoderOptionsInit(&options);
  WebPAnimEncoder* encoder = WebPAnimEncoderNew(first.width, first.height, &options);
  WebPConfig config;
  WebPConfigInit(&config);
  // Lossless, so that the edge between red and clear stays where `first` has it.
  config.lossless = 1;
  const Bitmap second = Bitmap::filled(first.width, first.height, blue);
  int time = 0;
  for (const Bitmap* frame : {&first, &second}) {
    WebPPicture picture;
    WebPPictureInit(&picture);
    // Set before the import, so that the pixels are kept as ARGB, which lossless encoding works
    // on, rather than converted to YUV.
    picture.use_argb = 1;
    picture.width = frame->width;
    picture.height = frame->height;
    WebPPictureImportRGBA(&picture, &frame->pixels[0].r, frame->width * 4);
    WebPAnimEncoderAdd(encoder, &picture, time, &config);
    // The import allocated this frame's pixels, and the encoder no longer needs them once the
    // frame is added.
    WebPPictureFree(&picture);
    time += 100;
  }
  // A null frame ends the animation, and its time sets how long the last one lasts: the frames
  // start at 0 and 100 ms and the end is at 200, so each takes 100 ms.
  WebPAnimEncoderAdd(encoder, nullptr, time, nullptr);
  WebPData data;
  WebPDataInit(&data);
  WebPAnimEncoderAssemble(encoder, &data);
  WebPAnimEncoderDelete(encoder);
  std::string bytes(reinterpret_cast<const char*>(data.bytes), data.size);
  // The assembled data belongs to the caller, not to the encoder deleted above, so it is cleared
  // once copied.
  WebPDataClear(&data);
  return bytes;
}

/// Pages in a viewport of 1024x768, drawn pixel for pixel on green where they are not drawn.
class PictureTest : public PlatformTest {
protected:
  Page open(const std::string& html) {
    // Without a margin, what comes first in the markup starts at pixel 0, 0, and the tests can
    // read positions straight from its sizes.
    return Page(fonts, address, "<body style='margin: 0; background: #0f0'>" + html,
                "The page could not be loaded.", {1024, 768});
  }
  static Bitmap draw(const Page& page, int width = 1024, int height = 768) {
    Bitmap picture = Bitmap::filled(width, height);
    // A page that refuses to draw fails the test here; otherwise a blank bitmap would pass for a
    // page without a picture.
    EXPECT_TRUE(page.draw(0, width, height, std::as_writable_bytes(std::span(picture.pixels))));
    return picture;
  }
  /// That page with that picture given under that name, drawn.
  Bitmap withPicture(const std::string& html, const std::string& name, const std::string& bytes,
                     int width = 1024) {
    Page page = open(html);
    page.give({PageResourceKind::picture, pagesAddress("/pages/" + name)}, bytes);
    // Keeps the viewport's proportions: a width of 1024 gives a height of 768, and 2048 gives
    // 1536, the same page at twice the scale.
    return draw(page, width, width * 3 / 4);
  }
  /// The box that the red of a picture fills, left, top, right and bottom.
  static std::array<int, 4> redBox(const Bitmap& drawn) {
    // Starts inside out, so that the first red pixel sets all four sides. With no red at all,
    // right and bottom stay 0, which the hostile pictures are checked by.
    std::array<int, 4> box{drawn.width, drawn.height, 0, 0};
    for (int y = 0; y < drawn.height; ++y) {
      for (int x = 0; x < drawn.width; ++x) {
        if (!near(drawn.at(x, y), red)) continue;
        // Right and bottom lie one past the last red pixel: a picture 40 wide at the left edge
        // gives 0 and 40.
        box = {std::min(box[0], x), std::min(box[1], y), std::max(box[2], x + 1),
               std::max(box[3], y + 1)};
      }
    }
    return box;
  }
  std::string file(const std::string& name, const Bitmap& bitmap) {
    const std::string path = *platform.files.locate(Folder::temporary, name);
    EXPECT_TRUE(bitmap.savePng(path));
    return path;
  }

  Fonts fonts{*platform.files.locate(Folder::resources, "fonts")};
};

// The fixed size overrides the picture's own, so whatever its pixels, its halves meet at x = 50.
constexpr const char* square = "<img src={} style='display: block; width: 100px; height: 100px'>";

TEST_F(PictureTest, EachKindShowsByItsContentWithItsClearParts) {
  const char* halvesSvg =
      "<?xml version='1.0'?><!-- a drawing --><svg xmlns='http://www.w3.org/2000/svg' width='4' "
      "height='4'><rect width='2' height='4' fill='red'/></svg>";
  const std::pair<std::string, std::string> pictures[] = {
      {"gif", gifOf(8, 8, false)},
      {"interlaced gif", gifOf(8, 20, true)},
      {"lossless webp", losslessWebp(halves(8, 8))},
      {"animated webp", animatedWebp(halves(8, 8))},
      {"svg", halvesSvg},
  };
  for (const auto& [kind, bytes] : pictures) {
    SCOPED_TRACE(kind);
    // Named as another kind, as a server may.
    const Bitmap drawn = (withPicture(fmt::format(square, "picture.png"), "picture.png", bytes));
    // 20 lies in the red half, 80 in the clear half and 150 beyond the picture. A second frame
    // shown by mistake would be blue at 20.
    EXPECT_TRUE(near(drawn.at(20, 50), red));
    EXPECT_TRUE(near(drawn.at(80, 50), green)) << "clear";
    EXPECT_TRUE(near(drawn.at(150, 50), green));
  }
  // Blue on the right instead of clear, as this case is about colours that survive lossy encoding,
  // which is also why they are compared with `near`.
  const Bitmap lossy =
      (withPicture(fmt::format(square, "lossy"), "lossy", lossyWebp(halves(16, 16, blue))));
  EXPECT_TRUE(near(lossy.at(20, 50), red));
  EXPECT_TRUE(near(lossy.at(80, 50), blue));
}

TEST_F(PictureTest, ADrawingIsSizedAsABrowserSizesIt) {
  const std::string rect = "<rect width='100%' height='100%' fill='red'/>";
  // CSS has 96 pixels to the inch and 72 points, so 0.5in is 48 and 24pt is 32. A `viewBox` alone
  // gives a ratio: 4 to 1 across the page's 1024 is 256 high, and at a height of 20 it is 80 wide.
  // With neither sizes nor ratio, the CSS default of 300x150 applies.
  const struct {
    std::string svg;
    // Empty for a plain block image, a `<div` with a slot for the drawing, or a whole `<img>` tag
    // that is used as it stands.
    std::string style;
    std::array<int, 4> box;
  } cases[] = {
      {"width='40' height='30'", "", {0, 0, 40, 30}},
      {"width='0.5in' height='24pt'", "", {0, 0, 48, 32}},
      {"width='60' viewBox='0 0 2 1'", "", {0, 0, 60, 30}},
      {"viewBox='0 0 4 1'", "", {0, 0, 1024, 256}},
      {"viewBox='0 0 4 1'", "<div style='width: 200px'>{}</div>", {0, 0, 200, 50}},
      {"viewBox='0 0 4 1'", "<img src=a.svg style='height: 20px'>", {0, 0, 80, 20}},
      {"", "", {0, 0, 300, 150}},
  };
  for (const auto& [attributes, style, box] : cases) {
    SCOPED_TRACE(attributes + style);
    const std::string svg =
        fmt::format("<svg xmlns='http://www.w3.org/2000/svg' {}>{}</svg>", attributes, rect);
    const std::string img = style.empty() ? "<img src=a.svg style='display: block'>"
                            : style.starts_with("<div")
                                ? fmt::format(fmt::runtime(style), "<img src=a.svg>")
                                : style;
    EXPECT_EQ(redBox((withPicture(img, "a.svg", svg))), box) << "by <img>";
    const std::string inlineSvg = fmt::format("<svg {}>{}</svg>", attributes, rect);
    // A case that is itself an `<img>` tag has no slot for inline markup, so it is checked by
    // `<img>` alone.
    if (style.empty() || style.starts_with("<div")) {
      const std::string html = style.empty() ? "<div>" + inlineSvg + "</div>"
                                             : fmt::format(fmt::runtime(style), inlineSvg);
      EXPECT_EQ(redBox(draw(open(html))), box) << "inline";
    }
  }
}

TEST_F(PictureTest, ADrawingIsRenderedAtTheSizeAtWhichItShows) {
  const std::string svg =
      "<svg xmlns='http://www.w3.org/2000/svg' width='2' height='1'><rect width='1' height='1' "
      "fill='red'/><rect x='1' width='1' height='1' fill='blue'/></svg>";
  // The page is laid out alike at both widths, and 2048 draws it at twice the scale, so the
  // positions below are multiplied by `scale`.
  for (const int width : {1024, 2048}) {
    SCOPED_TRACE(width);
    const int scale = width / 1024;
    const Bitmap drawn = withPicture(
        "<div style='width: 300px; height: 100px; background-image: url(b.svg); "
        "background-size: 200px 100px; background-repeat: no-repeat'></div>",
        "b.svg", svg, width);
    // Compared exactly, not with `near`: a drawing of 2x1 rendered at its own size and then
    // stretched to 200x100 would blend red and blue around x = 100.
    EXPECT_EQ(drawn.at(99 * scale, 50), red) << "sharp to its edge";
    EXPECT_EQ(drawn.at(100 * scale, 50), blue);
    EXPECT_EQ(drawn.at(199 * scale, 50 * scale), blue);
    // Inside the box, which is 300 wide, but past the background's 200, which does not repeat.
    EXPECT_EQ(drawn.at(250 * scale, 50 * scale), green);
  }
}

TEST_F(PictureTest, AnInlineDrawingShowsItsMarkupAndNoLooseText) {
  // The `viewBox` of 20x10 shown at 200x100 scales by ten, so the first use covers x from 0 to 100
  // and the second, at x=10, from 100 to 200.
  const Page page = open(
      "<p style='margin: 0'><svg width=200 height=100 viewBox='0 0 20 10'><defs><rect id=r "
      "width=10 height=10 fill=red /></defs><desc>Loose words</desc><use xlink:href='#r'/>"
      "<use href='#r' x=10 style='fill: blue' transform='translate(0 0)'/>"
      "<foreignObject><p>Loose words</p></foreignObject><linearGradient id=g><stop "
      "stop-color=blue /></linearGradient></svg></p><div style='height: 50px; background: "
      "blue'></div>");
  const Bitmap drawn = draw(page);
  EXPECT_EQ(drawn.at(50, 50), red) << "the use of a defined shape";
  // Red in spite of the blue on the `use`: that is only inherited, and the shape's own `fill` wins
  // over it.
  EXPECT_EQ(drawn.at(150, 50), red) << "by href as well";
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{{300, 50}, {10, 99}, {500, 10}}) {
    EXPECT_TRUE(near(drawn.at(x, y), green) || near(drawn.at(x, y), red)) << x << "," << y;
  }
  // The blue below starts just after the drawing's line, which holds no words.
  int blueTop = 0;
  while (blueTop < 300 && drawn.at(500, blueTop) != blue) ++blueTop;
  EXPECT_GE(blueTop, 100);
  EXPECT_LT(blueTop, 110);
  // Text would be black by default, while red, green and blue each have one channel at full, so a
  // pixel dark in all three must be ink.
  const auto ink = std::ranges::count_if(
      drawn.pixels, [](Pixel pixel) { return pixel.r < 128 && pixel.g < 128 && pixel.b < 128; });
  EXPECT_EQ(ink, 0) << "no words";
}

TEST_F(PictureTest, AnInlineDrawingTakesTheColourOfItsTextWhereAPictureDoesNot) {
  const std::string svg =
      "<svg width='10' height='10' style='display: block'><rect width='10' height='10' "
      "fill='currentColor'/></svg>";
  // Three blocks, each 10 high, stacked: inline within the blue text, the same drawing as a
  // picture, and inline again outside the `div`. The rows read below, 5, 15 and 25, are their
  // middles.
  Page page = open("<div style='color: blue'>" + svg +
                   "<img src=a.svg style='display: block'></div>" + svg);
  // Cuts off the leading `<svg` and puts it back with the namespace, which a drawing needs as a
  // file of its own but not inside HTML.
  page.give({PageResourceKind::picture, pagesAddress("/pages/a.svg")},
            "<svg xmlns='http://www.w3.org/2000/svg'" + svg.substr(4));
  const Bitmap drawn = draw(page);
  EXPECT_EQ(drawn.at(5, 5), blue);
  EXPECT_EQ(drawn.at(5, 15), (Pixel{0, 0, 0, 255})) << "a picture of its own";
  EXPECT_EQ(drawn.at(5, 25), (Pixel{0, 0, 0, 255}));
}

TEST_F(PictureTest, HostilePicturesAreNoPicture) {
  // A real red picture on disk, so that a drawing that managed to load it would show red.
  const std::string redFile = file("hostile-red.png", Bitmap::filled(4, 4, red));
  std::string gif = gifOf(8, 8, false);
  std::string wideWebp = losslessWebp(halves(8, 8));
  // Its header's sides, less one, in fourteen bits each, after the lossless signature.
  const std::uint32_t sides = 16383 | 16383u << 14;
  // The sides start at byte 21, after 12 bytes of RIFF header, 8 of chunk header and 1 of
  // signature. 16383 in each field declares 16384x16384, while the data behind it is still that of
  // 8x8.
  std::memcpy(&wideWebp[21], &sides, 4);
  const std::string svg =
      "<svg xmlns='http://www.w3.org/2000/svg' "
      "xmlns:xlink='http://www.w3.org/1999/xlink' "
      "xmlns:xi='http://www.w3.org/2001/XInclude' width='100' height='100'>";
  std::string fanOut = svg + "<rect id='u0' width='1' height='1' fill='red'/>";
  // Each group uses the one before it twice, so `u29` stands for 2 to the 29th, or 536,870,912,
  // rectangles from a file of a few kilobytes.
  for (int level = 1; level < 30; ++level) {
    fanOut +=
        fmt::format("<g id='u{0}'><use href='#u{1}'/><use href='#u{1}'/></g>", level, level - 1);
  }
  fanOut += "<use href='#u29'/></svg>";
  std::string entities = "<?xml version='1.0'?><!DOCTYPE svg [<!ENTITY a0 'red'>";
  // Each entity holds the one before it seven times, so `a11` would expand to 7 to the 11th,
  // nearly two thousand million, copies of `a0`.
  for (int level = 1; level < 12; ++level) {
    entities += fmt::format("<!ENTITY a{0} '&a{1};&a{1};&a{1};&a{1};&a{1};&a{1};&a{1};'>", level,
                            level - 1);
  }
  entities += "]>" + svg + "<text>&a11;</text></svg>";
  std::string deep = svg;
  // The red rectangle lies 100,000 groups deep, which would take a recursive parser or renderer as
  // many calls down.
  for (int level = 0; level < 100000; ++level) deep += "<g>";
  deep += "<rect width='100' height='100' fill='red'/></svg>";

  const std::pair<std::string, std::string> pictures[] = {
      {"truncated gif", gif.substr(0, gif.size() / 2)},
      {"gif of a huge screen", gifOf(8, 8, false, 65535)},
      {"webp of huge sides", wideWebp},
      {"svg of a file", svg + fmt::format("<image href='file://{}' width='100' height='100'/>"
                                          "</svg>",
                                          redFile)},
      {"svg of an address",
       svg + "<image href='http://127.0.0.1:9/red.png' width='100' height='100'/></svg>"},
      {"svg using a file", svg + fmt::format("<use href='file://{}#r'/></svg>", redFile)},
      {"svg including a file", svg + fmt::format("<xi:include href='file://{}' parse='text'/>"
                                                 "</svg>",
                                                 redFile)},
      {"svg importing a sheet",
       svg + fmt::format("<style>@import url(file://{});</style></svg>", redFile)},
      {"svg of an outside entity",
       fmt::format("<?xml version='1.0'?><!DOCTYPE svg [<!ENTITY e SYSTEM 'file://{}'>]>",
                   redFile) +
           svg + "<text>&e;</text></svg>"},
      {"exponential use", fanOut},
      {"exponential entities", entities},
      {"deep nesting", deep},
      {"huge filter region",
       svg + "<filter id='f' x='-100000' y='-100000' width='200000' height='200000' "
             "filterUnits='userSpaceOnUse'><feGaussianBlur stdDeviation='50000'/></filter>"
             "<rect width='100' height='100' fill='red' filter='url(#f)'/></svg>"},
  };
  for (const auto& [kind, bytes] : pictures) {
    SCOPED_TRACE(kind);
    const Bitmap drawn = (withPicture(fmt::format(square, "p"), "p", bytes));
    // The right side stays 0 unless some pixel is red, so this holds for the whole drawing and not
    // just for the square.
    EXPECT_EQ(redBox(drawn)[2], 0) << "no red";
  }
}

TEST_F(PictureTest, APictureIsDrawnWithinCairosSidesOrNotAtAll) {
  const Page page = open("<div style='margin-top: 700px; height: 40px; background: red'></div>");
  // Enough for one row or one column of 32768, so the refusals below come from the side's length
  // and not from too small a buffer.
  std::vector<Pixel> pixels(32768);
  // One more than 32767, the longest side that a Cairo image may have; the next line tries the
  // same for the height.
  EXPECT_FALSE(page.draw(0, 32768, 1, std::as_writable_bytes(std::span(pixels))));
  EXPECT_FALSE(page.draw(0, 1, 32768, std::as_writable_bytes(std::span(pixels))));
  // Within Cairo's limit, though not with a screen above and below.
  const Bitmap tall = draw(page, 1024, 12000);
  // The red box runs from 700 to 740, so 720 is within it and 760 is below it, on the page's
  // green.
  EXPECT_EQ(tall.at(500, 720), red);
  EXPECT_EQ(tall.at(500, 760), green);
}

}  // namespace
}  // namespace jumblix

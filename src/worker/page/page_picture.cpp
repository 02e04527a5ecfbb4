/*
 * Turns untyped picture bytes into a cairo surface, by one of two paths chosen from the leading
 * bytes. GIF, WebP, PNG and JPEG are decoded into a bitmap, premultiplied and kept as one fixed
 * surface. SVG keeps its parsed handle instead, and its surface is rendered again whenever the
 * wanted size or the style changes. A decoded picture therefore holds a surface for good, while a
 * drawing may hold none after a style change or a failed render. Size and pixel limits are tested
 * before the large buffers are allocated.
 */
#include "worker/page/page_picture.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <span>
#include <vector>

#include <gif_lib.h>
#include <librsvg/rsvg.h>
#include <pango/pangocairo.h>
#include <webp/decode.h>
#include <webp/demux.h>

#include "platform/display/text.hpp"
#include "platform/outside/limits.hpp"
#include "platform/render/bitmap.hpp"
#include "platform/render/image_file.hpp"

namespace jumblix {
namespace {

constexpr auto longestSide = static_cast<double>(worker_limits::largestPageSide);

/// Cairo's pixels are premultiplied words.
Held<cairo_surface_t, cairo_surface_destroy> toSurface(const Bitmap& bitmap) {
  Held<cairo_surface_t, cairo_surface_destroy> surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height));
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
  auto* word = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface.get()));
  // Each colour is scaled by alpha with the fraction dropped: red 200 at alpha 128 becomes 200 *
  // 128 / 255 = 100. One running pointer serves for all rows because an ARGB32 row is exactly four
  // bytes a pixel, with no padding between rows.
  for (const Pixel pixel : bitmap.pixels) {
    const std::uint32_t a = pixel.a;
    *word++ = a << 24 | (pixel.r * a / 255) << 16 | (pixel.g * a / 255) << 8 | pixel.b * a / 255;
  }
  // Cairo has to be told that its memory was written directly, or it may go on using what it had
  // cached.
  cairo_surface_mark_dirty(surface.get());
  return surface;
}

bool fits(double width, double height, double maxPixels) {
  // Works in doubles, so that a large width times height cannot overflow, and a NaN fails the
  // comparisons. Sides below 1 are refused too, so callers may allocate and convert to int after
  // it.
  return width >= 1 && height >= 1 && width <= longestSide && height <= longestSide &&
         width * height <= maxPixels;
}

bool startsWith(std::string_view bytes, std::string_view signature) {
  // Input shorter than the signature gives a shorter piece, which compares unequal, so no length
  // check is needed first.
  return bytes.substr(0, signature.size()) == signature;
}

// --- GIF

struct GifInput {
  std::string_view left;
};

int readGif(GifFileType* gif, GifByteType* into, int wanted) {
  auto& input = *static_cast<GifInput*>(gif->UserData);
  // At the end of the data the count falls short of what was wanted, which giflib takes as a
  // failed read, so a truncated GIF ends in an error and not in a read past the bytes.
  const auto count = std::min(input.left.size(), static_cast<std::size_t>(std::max(wanted, 0)));
  std::memcpy(into, input.left.data(), count);
  input.left.remove_prefix(count);
  return static_cast<int>(count);
}

/// Reads an extension, noting the colour that a graphics control block makes transparent.
bool readGifExtension(GifFileType& gif, int& transparent) {
  int code = 0;
  GifByteType* block = nullptr;
  if (DGifGetExtension(&gif, &code, &block) != GIF_OK) return false;
  GraphicsControlBlock control{};
  if (code == GRAPHICS_EXT_FUNC_CODE && block &&
      DGifExtensionToGCB(block[0], block + 1, &control) == GIF_OK) {
    // A later control block overrides an earlier one, so the last before the image counts. One
    // without the transparency flag sets the value back to no colour.
    transparent = control.TransparentColor;
  }
  // The remaining sub-blocks have to be read even when unused, since the next record starts only
  // after them.
  while (block) {
    if (DGifGetExtensionNext(&gif, &block) != GIF_OK) return false;
  }
  return true;
}

/// The frame whose description comes next, on the screen.
std::optional<Bitmap> readGifFrame(GifFileType& gif, double maxPixels, int transparent) {
  if (DGifGetImageDesc(&gif) != GIF_OK) return std::nullopt;
  const GifImageDesc& frame = gif.Image;
  const ColorMapObject* colours = frame.ColorMap ? frame.ColorMap : gif.SColorMap;
  // The frame states its own size apart from the screen's, and the row buffer is sized by it, so
  // it is checked here as well. A frame's own colour map goes before the screen's.
  if (!colours || !fits(frame.Width, frame.Height, maxPixels)) return std::nullopt;
  Bitmap bitmap = Bitmap::filled(gif.SWidth, gif.SHeight);
  std::vector<GifPixelType> row(static_cast<std::size_t>(frame.Width));
  const auto put = [&](int y) {
    // Rows and columns beyond the screen are still decoded but not drawn, since a frame may reach
    // past its edges.
    if (y + frame.Top >= bitmap.height) return;
    for (int x = 0; x < frame.Width && x + frame.Left < bitmap.width; ++x) {
      const int index = row[static_cast<std::size_t>(x)];
      // Transparent pixels, and indexes beyond the colour map, leave the clear background as it
      // is.
      if (index == transparent || index >= colours->ColorCount) continue;
      const GifColorType colour = colours->Colors[index];
      bitmap.at(x + frame.Left, y + frame.Top) = {colour.Red, colour.Green, colour.Blue, 255};
    }
  };
  // An interlaced frame comes in four passes, each of every so many rows.
  constexpr std::array<std::pair<int, int>, 4> interlaced{{{0, 8}, {4, 8}, {2, 4}, {1, 2}}};
  constexpr std::array<std::pair<int, int>, 1> inOrder{{{0, 1}}};
  for (const auto& [first, step] :
       frame.Interlace ? std::span(interlaced) : std::span<const std::pair<int, int>>(inOrder)) {
    // The decoder hands over lines in stored order, so y only says where each belongs. For an
    // interlaced frame of 10 rows, that is 0, 8, then 4, then 2, 6, then 1, 3, 5, 7, 9.
    for (int y = first; y < frame.Height; y += step) {
      if (DGifGetLine(&gif, row.data(), frame.Width) != GIF_OK) return std::nullopt;
      put(y);
    }
  }
  return bitmap;
}

/// The first frame, on a clear screen as browsers show it. Whatever is broken before its last
/// row makes no picture.
std::optional<Bitmap> decodeGif(std::string_view bytes, double maxPixels) {
  GifInput input{bytes};
  int error = 0;
  const auto close = [](GifFileType* gif) { DGifCloseFile(gif, nullptr); };
  const std::unique_ptr<GifFileType, decltype(close)> gif(DGifOpen(&input, readGif, &error), close);
  if (!gif || !fits(gif->SWidth, gif->SHeight, maxPixels)) return std::nullopt;
  // Matches no index, so a frame without a control block before it is drawn opaque.
  int transparent = NO_TRANSPARENT_COLOR;
  for (GifRecordType record{}; DGifGetRecordType(gif.get(), &record) == GIF_OK;) {
    if (record == TERMINATE_RECORD_TYPE) return std::nullopt;
    if (record == EXTENSION_RECORD_TYPE && !readGifExtension(*gif, transparent)) {
      return std::nullopt;
    }
    // Returning here leaves later frames unread. Extensions met earlier in the loop have already
    // set the transparent index that this frame needs.
    if (record == IMAGE_DESC_RECORD_TYPE) return readGifFrame(*gif, maxPixels, transparent);
  }
  return std::nullopt;
}

// --- WebP

/// Lossy, lossless or with alpha; of an animation, its first frame as its canvas shows it.
std::optional<Bitmap> decodeWebp(std::string_view bytes, double maxPixels) {
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
  WebPBitstreamFeatures features{};
  // Reads only the header, so an oversized picture is refused before its bitmap is allocated.
  if (WebPGetFeatures(data, bytes.size(), &features) != VP8_STATUS_OK ||
      !fits(features.width, features.height, maxPixels)) {
    return std::nullopt;
  }
  Bitmap bitmap = Bitmap::filled(features.width, features.height);
  // The decoders write straight into the bitmap, which relies on a Pixel being red, green, blue
  // and alpha bytes in that order, in rows without gaps.
  auto* into = reinterpret_cast<std::uint8_t*>(bitmap.pixels.data());
  const std::size_t size = bitmap.pixels.size() * sizeof(Pixel);
  const int stride = bitmap.width * static_cast<int>(sizeof(Pixel));
  if (!features.has_animation) {
    if (!WebPDecodeRGBAInto(data, bytes.size(), into, size, stride)) return std::nullopt;
    return bitmap;
  }
  WebPAnimDecoderOptions options{};
  if (!WebPAnimDecoderOptionsInit(&options)) return std::nullopt;
  // Alpha is left unmultiplied here, as toSurface multiplies it in; a premultiplied mode would
  // darken translucent pixels twice.
  options.color_mode = MODE_RGBA;
  options.use_threads = 0;
  const WebPData whole{data, bytes.size()};
  const std::unique_ptr<WebPAnimDecoder, void (*)(WebPAnimDecoder*)> animation(
      WebPAnimDecoderNew(&whole, &options), WebPAnimDecoderDelete);
  WebPAnimInfo info{};
  std::uint8_t* frame = nullptr;
  int timestamp = 0;
  // The canvas must agree with the header's size, because the copy below takes as many bytes as
  // the bitmap holds.
  if (!animation || !WebPAnimDecoderGetInfo(animation.get(), &info) ||
      static_cast<int>(info.canvas_width) != bitmap.width ||
      static_cast<int>(info.canvas_height) != bitmap.height ||
      !WebPAnimDecoderGetNext(animation.get(), &frame, &timestamp)) {
    return std::nullopt;
  }
  // The frame buffer belongs to the decoder and goes with it on return, so it is copied out.
  std::memcpy(into, frame, size);
  return bitmap;
}

// --- SVG

/// The start of an SVG document: its root after any declaration, comments and doctype.
bool isDrawing(std::string_view text) {
  if (startsWith(text, "\xEF\xBB\xBF")) text.remove_prefix(3);
  const auto skip = [&](std::string_view end) {
    const std::size_t at = text.find(end);
    // An end that is not found consumes all that is left, so an unclosed comment or declaration
    // makes the answer false and the loop still ends.
    text.remove_prefix(at == std::string_view::npos ? text.size() : at + end.size());
  };
  for (;;) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
    if (startsWith(text, "<?")) {
      skip("?>");
    } else if (startsWith(text, "<!--")) {
      skip("-->");
    } else if (startsWith(text, "<!")) {
      // A doctype's own declarations end with it.
      const std::size_t subset = text.find('[');
      skip(subset < text.find('>') ? "]" : ">");
    } else {
      break;
    }
  }
  // The character after the name must end it, so that an element such as <svgfoo> is not taken for
  // a drawing.
  return startsWith(text, "<svg") && text.size() > 4 &&
         std::string_view(" \t\r\n/>").find(text[4]) != std::string_view::npos;
}

/// In CSS pixels, or none for a share of whatever holds it.
std::optional<double> cssPixels(const RsvgLength& length) {
  constexpr double inch = 96;
  switch (length.unit) {
    case RSVG_UNIT_PX: return length.length;
    // Font-relative units take a fixed 16 pixel font, with an ex of half that. Absolute ones go by
    // 96 pixels an inch: 72pt is 72 * 96 / 72 = 96.
    case RSVG_UNIT_EM: return length.length * 16;
    case RSVG_UNIT_EX: return length.length * 8;
    case RSVG_UNIT_IN: return length.length * inch;
    case RSVG_UNIT_CM: return length.length * inch / 2.54;
    case RSVG_UNIT_MM: return length.length * inch / 25.4;
    case RSVG_UNIT_PT: return length.length * inch / 72;
    case RSVG_UNIT_PC: return length.length * inch / 6;
    // Percentages end here, so a width of 100% counts as not given and size() falls back on the
    // ratio or the defaults.
    default: return std::nullopt;
  }
}

/// Text in a drawing is set by Pango's font map for the thread, which must be the page's own,
/// so that no other font, nor any file of fontconfig's, is read.
bool setInPageFonts(Fonts& fonts) {
  // The one space is laid out only to reach the font map behind the layout.
  const TextLayout layout = fonts.layOut({.text = " ", .fontSize = 16});
  if (!layout.pango) return false;
  PangoFontMap* map = pango_context_get_font_map(pango_layout_get_context(layout.pango.get()));
  if (!PANGO_IS_CAIRO_FONT_MAP(map)) return false;
  pango_cairo_font_map_set_default(PANGO_CAIRO_FONT_MAP(map));
  return true;
}

}  // namespace

// What is kept to render an SVG again: its parsed document, the dimensions it states, and what the
// present surface was made from.
struct PagePicture::Drawing {
  Held<RsvgHandle> handle;
  std::optional<double> width;
  std::optional<double> height;
  std::optional<double> ratio;  ///< Of width to height.
  Size rendered;                ///< Of the surface, or of the last that failed.
  std::string style;
};

std::unique_ptr<PagePicture> PagePicture::decode(std::string_view bytes, double maxPixels,
                                                 Fonts& fonts) {
  std::unique_ptr<PagePicture> picture(new PagePicture);
  if (isDrawing(bytes)) {
    // Has to come before the trial render below, which may already set text.
    if (!setInPageFonts(fonts)) return nullptr;
    // Without a base file or address, librsvg loads nothing that the drawing refers to.
    Held<RsvgHandle> handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(bytes.data()),
                                                      bytes.size(), nullptr));
    if (!handle) return nullptr;
    rsvg_handle_set_dpi(handle.get(), 96);
    gboolean hasWidth = FALSE;
    gboolean hasHeight = FALSE;
    gboolean hasViewBox = FALSE;
    RsvgLength width{};
    RsvgLength height{};
    RsvgRectangle viewBox{};
    rsvg_handle_get_intrinsic_dimensions(handle.get(), &hasWidth, &width, &hasHeight, &height,
                                         &hasViewBox, &viewBox);
    auto drawing = std::make_unique<Drawing>();
    drawing->handle = std::move(handle);
    if (hasWidth) drawing->width = cssPixels(width);
    if (hasHeight) drawing->height = cssPixels(height);
    // A view box with an empty side gives no ratio, which keeps size() from dividing by zero.
    if (hasViewBox && viewBox.width > 0 && viewBox.height > 0) {
      drawing->ratio = viewBox.width / viewBox.height;
    }
    picture->drawing_ = std::move(drawing);
    // Rendered once as it comes, so that a drawing that cannot be, or that takes more than the
    // worker allows, fails with the job that gave it rather than with the page's next picture.
    if (!picture->surfaceFor(picture->size(300), maxPixels)) return nullptr;
    return picture;
  }
  std::optional<Bitmap> bitmap;
  if (startsWith(bytes, "GIF87a") || startsWith(bytes, "GIF89a")) {
    bitmap = decodeGif(bytes, maxPixels);
  } else if (startsWith(bytes, "RIFF") && bytes.substr(8, 4) == "WEBP") {
    bitmap = decodeWebp(bytes, maxPixels);
  } else if (startsWith(bytes, "\x89PNG\r\n\x1A\n") || startsWith(bytes, "\xFF\xD8\xFF")) {
    bitmap = decodePicture(bytes, {.maxPixels = maxPixels});
  }
  if (!bitmap) return nullptr;
  picture->surface_ = toSurface(*bitmap);
  if (!picture->surface_) return nullptr;
  return picture;
}

PagePicture::~PagePicture() = default;

Size PagePicture::size(double available) const {
  if (!drawing_) {
    return {static_cast<double>(cairo_image_surface_get_width(surface_.get())),
            static_cast<double>(cairo_image_surface_get_height(surface_.get()))};
  }
  const Drawing& drawing = *drawing_;
  const auto [width, height] = [&]() -> std::pair<double, double> {
    // Stated sides win, then the ratio fills in a missing one. With a view box of 200 by 100 the
    // ratio is 2: a width of 120 alone gives 120 by 60, and no sides with 600 available give 600
    // by 300.
    if (drawing.width && drawing.height) return {*drawing.width, *drawing.height};
    if (drawing.ratio) {
      if (drawing.width) return {*drawing.width, *drawing.width / *drawing.ratio};
      if (drawing.height) return {*drawing.height * *drawing.ratio, *drawing.height};
      return {available, available / *drawing.ratio};
    }
    return {drawing.width.value_or(300), drawing.height.value_or(150)};
  }();
  return {std::clamp(width, 0.0, longestSide), std::clamp(height, 0.0, longestSide)};
}

void PagePicture::setStyle(const std::string& css) {
  // An unchanged style keeps the surface, so setting it before each drawing costs no new render.
  if (!drawing_ || drawing_->style == css) return;
  drawing_->style = css;
  GError* error = nullptr;
  rsvg_handle_set_stylesheet(drawing_->handle.get(), reinterpret_cast<const guint8*>(css.data()),
                             css.size(), &error);
  g_clear_error(&error);
  // Clearing the remembered size along with the surface makes the next surfaceFor render again;
  // otherwise an equal size would return the null surface.
  drawing_->rendered = {};
  surface_.reset();
}

double PagePicture::pixels() const {
  if (!surface_) return 0;
  // Starting from a double keeps the product from being worked out in int.
  return double{1} * cairo_image_surface_get_width(surface_.get()) *
         cairo_image_surface_get_height(surface_.get());
}

cairo_surface_t* PagePicture::surfaceFor(Size place, double maxPixels) {
  if (!drawing_) return surface_.get();
  // Written as a negation so that NaN is refused along with budgets and places below one pixel.
  // The surface held before stays untouched.
  if (!(maxPixels >= 1 && place.width * place.height >= 1)) return nullptr;
  // Fewer pixels where it would take too many, of the same shape.
  const double shrink = std::min(1.0, std::sqrt(maxPixels / (place.width * place.height)));
  const Size wanted{std::round(place.width * shrink), std::round(place.height * shrink)};
  if (wanted == drawing_->rendered) return surface_.get();
  // Noted before rendering, so a size that fails is remembered with a null surface and not tried
  // again until the size or the style changes.
  drawing_->rendered = wanted;
  // The old surface goes before the new one is made, so the two are not held at once. Pointers
  // returned earlier must not be used after this, unless their holder took a reference.
  surface_.reset();
  if (!fits(wanted.width, wanted.height, maxPixels)) return nullptr;
  Held<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create(
      CAIRO_FORMAT_ARGB32, static_cast<int>(wanted.width), static_cast<int>(wanted.height)));
  const Held<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
  // A context made on a failed surface is itself in error, so this one check covers both.
  if (cairo_status(cairo.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
  const RsvgRectangle viewport{0, 0, wanted.width, wanted.height};
  GError* error = nullptr;
  const bool rendered =
      rsvg_handle_render_document(drawing_->handle.get(), cairo.get(), &viewport, &error);
  g_clear_error(&error);
  cairo_surface_flush(surface.get());
  if (!rendered || cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
  surface_ = std::move(surface);
  return surface_.get();
}

}  // namespace jumblix

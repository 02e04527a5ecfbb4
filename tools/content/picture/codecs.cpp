/*
 * Converts between picture files and premultiplied Image pixels. Loading premultiplies what
 * GdkPixbuf decodes; the PNG writer undoes that on a copy and gives clear pixels beside visible
 * ones a colour, while the JPEG writer hands over the premultiplied colours as they are. Both
 * writers collect their output in memory and return it as a string of bytes.
 */
#include "content/picture/codecs.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <jpeglib.h>
#include <png.h>

namespace jumblix::content {
namespace {

constexpr int jpegQuality = 92;
constexpr int fastSearch = 2;
constexpr std::uint32_t colourBits = 0x00FFFFFF;

// Divides each channel by alpha, rounding to nearest: alpha 128 with red 64 gives (64 * 255 + 64)
// / 128 = 128. Alpha 0 must return early, as it would divide by zero, and the cap at 255 keeps a
// channel larger than its alpha from spilling into the next byte.
std::uint32_t straightened(std::uint32_t pixel) {
  const std::uint32_t alpha = pixel >> 24;
  if (alpha == 0 || alpha == 255) return pixel;
  const auto channel = [&](int shift) {
    return std::min(255U, ((pixel >> shift & 0xFF) * 255 + alpha / 2) / alpha) << shift;
  };
  return alpha << 24 | channel(16) | channel(8) | channel(0);
}

// Neighbours are read from the source, not from the result, so colour spreads by one pixel only
// and does not depend on the scan order.
Image straightenedAndBled(const Image& image) {
  Image result(image.width(), image.height());
  std::ranges::transform(image.pixels(), result.pixels().begin(), straightened);
  for (int y = 0; y < image.height(); ++y) {
    const int top = std::max(y - 1, 0);
    const int bottom = std::min(y + 1, image.height() - 1);
    for (int x = 0; x < image.width(); ++x) {
      if (image.at(x, y) != 0) continue;
      const int left = std::max(x - 1, 0);
      const int right = std::min(x + 1, image.width() - 1);
      std::uint32_t strongest = 0;  // alpha is the top byte
      for (const int row : {top, y, bottom}) {
        strongest =
            std::max({strongest, image.at(left, row), image.at(x, row), image.at(right, row)});
      }
      result.at(x, y) = straightened(strongest) & colourBits;
    }
  }
  return result;
}

void appendBytes(png_structp png, png_bytep data, std::size_t size) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<char*>(data), size);
}

}  // namespace

// Both encoders write checked images to memory, where nothing short of exhausting it can fail.
std::string encodePng(const Image& image) {
  Image straight = straightenedAndBled(image);
  std::string bytes;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // The empty flush is needed: given null, libpng would fall back to one that treats the string as
  // a FILE.
  png_set_write_fn(png, &bytes, appendBytes, [](png_structp) {});
  // The game decodes its sheets while it plays, and zlib inflates long matches far quicker than
  // the short runs of a filter or of run-length coding: unfiltered rows with a quick search decode
  // four times as fast as filtered runs, and take about as much room.
  png_set_filter(png, 0, PNG_FILTER_NONE);
  png_set_compression_level(png, fastSearch);
  png_set_IHDR(png, info, image.width(), image.height(), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  // On a little-endian machine 0xAARRGGBB lies in memory as blue, green, red, alpha, so libpng has
  // to swap red and blue.
  png_set_bgr(png);
  for (int y = 0; y < image.height(); ++y) {
    png_write_row(png, reinterpret_cast<png_bytep>(&straight.at(0, y)));
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return bytes;
}

std::string encodeJpeg(const Image& image) {
  jpeg_compress_struct jpeg{};
  jpeg_error_mgr errors{};
  jpeg.err = jpeg_std_error(&errors);
  jpeg_create_compress(&jpeg);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&jpeg, &buffer, &size);
  jpeg.image_width = image.width();
  jpeg.image_height = image.height();
  jpeg.input_components = 4;
  jpeg.in_color_space = JCS_EXT_BGRX;
  // The defaults depend on the input colour space, so that is set first; quality and sampling come
  // after, or the defaults would overwrite them.
  jpeg_set_defaults(&jpeg);
  jpeg_set_quality(&jpeg, jpegQuality, TRUE);
  // Full colour resolution keeps the edges between flat colours clean.
  jpeg.comp_info[0].h_samp_factor = jpeg.comp_info[0].v_samp_factor = 1;
  jpeg_start_compress(&jpeg, TRUE);
  // The const at() returns a copy of the pixel, so row addresses need an image that is not const.
  Image rows = image;
  for (int y = 0; y < image.height(); ++y) {
    auto* row = reinterpret_cast<JSAMPROW>(&rows.at(0, y));
    jpeg_write_scanlines(&jpeg, &row, 1);
  }
  jpeg_finish_compress(&jpeg);
  // libjpeg allocates the buffer with malloc and settles its address and size on finishing, so it
  // is copied after that and freed here.
  std::string bytes(reinterpret_cast<char*>(buffer), size);
  jpeg_destroy_compress(&jpeg);
  std::free(buffer);
  return bytes;
}

Image loadImage(const std::string& path) {
  const std::unique_ptr<GdkPixbuf, decltype(&g_object_unref)> pixbuf(
      gdk_pixbuf_new_from_file(path.c_str(), nullptr), g_object_unref);
  if (!pixbuf) throw std::runtime_error("cannot read the picture " + path);
  Image image(gdk_pixbuf_get_width(pixbuf.get()), gdk_pixbuf_get_height(pixbuf.get()));
  const int channels = gdk_pixbuf_get_n_channels(pixbuf.get());
  const std::ptrdiff_t stride = gdk_pixbuf_get_rowstride(pixbuf.get());
  for (int y = 0; y < image.height(); ++y) {
    const guint8* in = gdk_pixbuf_read_pixels(pixbuf.get()) + y * stride;
    for (int x = 0; x < image.width(); ++x, in += channels) {
      const std::uint32_t alpha = channels == 4 ? in[3] : 255;
      // Rounds to nearest: 200 at alpha 128 gives (25600 + 127) / 255 = 100. Alpha 0 gives exactly
      // 0, which the bleeding test relies on.
      const auto scaled = [alpha](guint8 value) { return (value * alpha + 127) / 255; };
      image.at(x, y) = alpha << 24 | scaled(in[0]) << 16 | scaled(in[1]) << 8 | scaled(in[2]);
    }
  }
  return image;
}

}  // namespace jumblix::content

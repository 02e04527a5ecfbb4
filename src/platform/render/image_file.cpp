#include "platform/render/image_file.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <memory>
#include <vector>

#include <jpeglib.h>
#include <png.h>
// Needs jpeglib.h first.
#include <jerror.h>

namespace jumblix {
namespace {

enum class Reading { header, pixels };

constexpr unsigned longestSide = 16384;
constexpr unsigned mostPixels = 8192 * 8192;
constexpr int firstByteOfJpeg = 0xFF;
/// A progressive file needs a few dozen scans at the most. One that repeats a scan can have
/// hundreds of thousands in a few megabytes, each costing a pass over the whole picture.
constexpr int mostScans = 300;

/// Gives the bitmap its size, and room for its pixels if they are wanted.
bool prepare(Bitmap& bitmap, unsigned width, unsigned height, Reading reading) {
  if (width > longestSide || height > longestSide || width * height > mostPixels) return false;
  bitmap.width = static_cast<int>(width);
  bitmap.height = static_cast<int>(height);
  if (reading == Reading::pixels) bitmap.pixels.resize(std::size_t{width} * height);
  return true;
}

bool readPng(std::FILE* file, Reading reading, Bitmap& bitmap) {
  png_image png{.version = PNG_IMAGE_VERSION};
  bool good = png_image_begin_read_from_stdio(&png, file) &&
              prepare(bitmap, png.width, png.height, reading);
  if (good && reading == Reading::pixels) {
    png.format = PNG_FORMAT_RGBA;
    png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    good = png_image_finish_read(&png, nullptr, bitmap.pixels.data(), 0, nullptr);
  }
  png_image_free(&png);
  return good;
}

/// libjpeg reports an error by a long jump, so this holds nothing that needs destroying. It can
/// decode at an eighth, a quarter or a half of the size for much less.
bool decodeJpeg(jpeg_decompress_struct& jpeg, std::FILE* file, Reading reading, int reduction,
                Bitmap& bitmap) {
  jpeg_create_decompress(&jpeg);
  jpeg_stdio_src(&jpeg, file);
  jpeg_progress_mgr progress{.progress_monitor = [](j_common_ptr checked) {
    if (reinterpret_cast<j_decompress_ptr>(checked)->input_scan_number > mostScans) {
      checked->err->error_exit(checked);
    }
  }};
  jpeg.progress = &progress;
  jpeg_read_header(&jpeg, TRUE);
  if (!prepare(bitmap, jpeg.image_width, jpeg.image_height, Reading::header)) return false;
  if (reading == Reading::header) return true;

  jpeg.out_color_space = JCS_EXT_RGBA;
  jpeg.scale_num = 1;
  jpeg.scale_denom = static_cast<unsigned>(reduction);
  jpeg_start_decompress(&jpeg);
  if (!prepare(bitmap, jpeg.output_width, jpeg.output_height, reading)) return false;
  for (int y = 0; y < bitmap.height; ++y) {
    JSAMPROW row = &bitmap.at(0, y).r;
    jpeg_read_scanlines(&jpeg, &row, 1);
  }
  return true;
}

bool readJpeg(std::FILE* file, Reading reading, int reduction, Bitmap& bitmap) {
  std::jmp_buf escape;
  jpeg_error_mgr errors{};
  jpeg_decompress_struct jpeg{.err = jpeg_std_error(&errors), .client_data = &escape};
  errors.error_exit = [](j_common_ptr failed) {
    std::longjmp(*static_cast<std::jmp_buf*>(failed->client_data), 1);
  };
  // By itself the library only warns of a file that is cut short, and paints the rest grey.
  errors.emit_message = [](j_common_ptr warned, int /*level*/) {
    if (warned->err->msg_code == JWRN_JPEG_EOF) warned->err->error_exit(warned);
  };
  const std::unique_ptr<jpeg_decompress_struct, void (*)(j_decompress_ptr)> cleanUp(
      &jpeg, jpeg_destroy_decompress);
  if (setjmp(escape) != 0) return false;
  return decodeJpeg(jpeg, file, reading, reduction, bitmap);
}

using OpenFile = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

OpenFile openFile(const std::string& path) {
  return {std::fopen(path.c_str(), "rbe"), std::fclose};
}

// A stream opened for reading never writes to its buffer.
OpenFile openBytes(std::string_view bytes) {
  return {fmemopen(const_cast<char*>(bytes.data()), bytes.size(), "rb"), std::fclose};
}

/// A JPEG may be decoded at a fraction of its size, at most `reduction`.
std::optional<Bitmap> read(const OpenFile& file, Reading reading, int reduction = 1) {
  if (!file) return std::nullopt;
  const bool isJpeg = std::ungetc(std::fgetc(file.get()), file.get()) == firstByteOfJpeg;
  Bitmap bitmap;
  const bool good = isJpeg ? readJpeg(file.get(), reading, reduction, bitmap)
                           : readPng(file.get(), reading, bitmap);
  if (!good) return std::nullopt;
  return bitmap;
}

std::optional<Size> sizeOf(const std::optional<Bitmap>& header) {
  if (!header) return std::nullopt;
  return Size{static_cast<double>(header->width), static_cast<double>(header->height)};
}

struct Span {
  int first;
  int last;                    // Inclusive.
  std::array<float, 2> edges;  // How much of the first and the last it covers.
};

/// What each of `to` pixels covers of `from`.
std::vector<Span> spansOf(int from, int to) {
  std::vector<Span> spans(static_cast<std::size_t>(to));
  const double step = static_cast<double>(from) / to;
  for (int i = 0; i < to; ++i) {
    const double start = i * step;
    const double end = std::min((i + 1) * step, static_cast<double>(from));
    const int first = static_cast<int>(start);
    const int last = std::max(first, static_cast<int>(std::ceil(end)) - 1);
    spans[i] = {first,
                last,
                {static_cast<float>(std::min(end, first + 1.0) - start),
                 static_cast<float>(end - std::max(start, static_cast<double>(last)))}};
  }
  return spans;
}

using Colour = std::array<float, 4>;  // Premultiplied, so that clear pixels do not darken edges.

/// Puts the mean of what each span covers, weighed by how much of each it covers.
template <class Get, class Put>
void averageSpans(const std::vector<Span>& spans, float scale, Get get, Put put) {
  for (std::size_t i = 0; i < spans.size(); ++i) {
    const Span& span = spans[i];
    Colour sum{};
    for (int at = span.first; at <= span.last; ++at) {
      const float weight = at == span.first ? span.edges[0] : at == span.last ? span.edges[1] : 1;
      const Colour colour = get(at);
      for (int c = 0; c < 4; ++c) sum[c] += weight * colour[c];
    }
    for (float& c : sum) c *= scale;
    put(static_cast<int>(i), sum);
  }
}

/// Opens the file twice: for its header, then for as few pixels as will do.
template <class Open>
std::optional<Bitmap> readWithin(const Open& open, const PictureBounds& bounds) {
  const std::optional<Size> size = sizeOf(read(open(), Reading::header));
  if (!size || size->width * size->height > bounds.maxPixels) return std::nullopt;
  const Size fit = bounds.fit.value_or(*size);
  const int width = static_cast<int>(std::clamp(std::ceil(fit.width), 1.0, size->width));
  const int height = static_cast<int>(std::clamp(std::ceil(fit.height), 1.0, size->height));
  int reduction = 8;
  while (reduction > 1 && (std::ceil(size->width / reduction) < width ||
                           std::ceil(size->height / reduction) < height)) {
    reduction /= 2;
  }
  std::optional<Bitmap> bitmap = read(open(), Reading::pixels, reduction);
  if (bitmap && (bitmap->width > width || bitmap->height > height)) {
    bitmap = shrink(*bitmap, width, height);
  }
  return bitmap;
}

}  // namespace

Bitmap shrink(const Bitmap& bitmap, int width, int height) {
  width = std::clamp(width, 1, std::max(bitmap.width, 1));
  height = std::clamp(height, 1, std::max(bitmap.height, 1));
  if (bitmap.pixels.empty()) return Bitmap::filled(width, height);

  // Across first, into premultiplied colours, then down.
  const std::vector<Span> across = spansOf(bitmap.width, width);
  std::vector<Colour> rows(static_cast<std::size_t>(width) * bitmap.height);
  const float acrossScale = static_cast<float>(width) / static_cast<float>(bitmap.width);
  for (int y = 0; y < bitmap.height; ++y) {
    averageSpans(
        across, acrossScale,
        [&](int x) {
          const Pixel p = bitmap.at(x, y);
          const float a = p.a / 255.0F;
          return Colour{p.r * a, p.g * a, p.b * a, static_cast<float>(p.a)};
        },
        [&](int x, const Colour& c) { rows[static_cast<std::size_t>(y) * width + x] = c; });
  }

  Bitmap shrunk = Bitmap::filled(width, height);
  const std::vector<Span> down = spansOf(bitmap.height, height);
  const float downScale = static_cast<float>(height) / static_cast<float>(bitmap.height);
  const auto channel = [](float value) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
  };
  for (int x = 0; x < width; ++x) {
    averageSpans(
        down, downScale, [&](int y) { return rows[static_cast<std::size_t>(y) * width + x]; },
        [&](int y, const Colour& c) {
          const float a = c[3] / 255.0F;
          const float unmultiply = a > 0 ? 1 / a : 0;
          shrunk.at(x, y) = {channel(c[0] * unmultiply), channel(c[1] * unmultiply),
                             channel(c[2] * unmultiply), channel(c[3])};
        });
  }
  return shrunk;
}

std::optional<Size> readImageSize(const std::string& file) {
  return sizeOf(read(openFile(file), Reading::header));
}

std::optional<Bitmap> readImage(const std::string& file) {
  return read(openFile(file), Reading::pixels);
}

std::optional<Bitmap> decodeImage(std::string_view bytes) {
  return read(openBytes(bytes), Reading::pixels);
}

std::optional<Size> decodeImageSize(std::string_view bytes) {
  return sizeOf(read(openBytes(bytes), Reading::header));
}

std::optional<Bitmap> decodePicture(std::string_view bytes, const PictureBounds& bounds) {
  return readWithin([&bytes] { return openBytes(bytes); }, bounds);
}

std::optional<Bitmap> readPicture(const std::string& file, const PictureBounds& bounds) {
  return readWithin([&file] { return openFile(file); }, bounds);
}

bool Bitmap::savePng(const std::string& path) const {
  png_image png{.version = PNG_IMAGE_VERSION,
                .width = static_cast<png_uint_32>(width),
                .height = static_cast<png_uint_32>(height),
                .format = PNG_FORMAT_RGBA,
                .flags = PNG_IMAGE_FLAG_FAST};
  return png_image_write_to_file(&png, path.c_str(), 0, pixels.data(), 0, nullptr) != 0;
}

}  // namespace jumblix

#include "platform/render/image_file.hpp"

#include <csetjmp>
#include <cstdio>
#include <memory>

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

/// libjpeg reports an error by a long jump, so this holds nothing that needs destroying.
bool decodeJpeg(jpeg_decompress_struct& jpeg, std::FILE* file, Reading reading, Bitmap& bitmap) {
  jpeg_create_decompress(&jpeg);
  jpeg_stdio_src(&jpeg, file);
  jpeg_progress_mgr progress{.progress_monitor = [](j_common_ptr checked) {
    if (reinterpret_cast<j_decompress_ptr>(checked)->input_scan_number > mostScans) {
      checked->err->error_exit(checked);
    }
  }};
  jpeg.progress = &progress;
  jpeg_read_header(&jpeg, TRUE);
  if (!prepare(bitmap, jpeg.image_width, jpeg.image_height, reading)) return false;
  if (reading == Reading::header) return true;

  jpeg.out_color_space = JCS_EXT_RGBA;
  jpeg_start_decompress(&jpeg);
  for (int y = 0; y < bitmap.height; ++y) {
    JSAMPROW row = &bitmap.at(0, y).r;
    jpeg_read_scanlines(&jpeg, &row, 1);
  }
  return true;
}

bool readJpeg(std::FILE* file, Reading reading, Bitmap& bitmap) {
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
  return decodeJpeg(jpeg, file, reading, bitmap);
}

/// Closes the file.
std::optional<Bitmap> read(std::FILE* opened, Reading reading) {
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(opened, std::fclose);
  if (!file) return std::nullopt;
  const bool isJpeg = std::ungetc(std::fgetc(file.get()), file.get()) == firstByteOfJpeg;
  Bitmap bitmap;
  if (!(isJpeg ? readJpeg : readPng)(file.get(), reading, bitmap)) return std::nullopt;
  return bitmap;
}

std::optional<Size> sizeOf(const std::optional<Bitmap>& header) {
  if (!header) return std::nullopt;
  return Size{static_cast<double>(header->width), static_cast<double>(header->height)};
}

}  // namespace

std::optional<Size> readImageSize(const std::string& file) {
  return sizeOf(read(std::fopen(file.c_str(), "rbe"), Reading::header));
}

std::optional<Bitmap> readImage(const std::string& file) {
  return read(std::fopen(file.c_str(), "rbe"), Reading::pixels);
}

// A stream opened for reading never writes to its buffer.
std::optional<Bitmap> decodeImage(std::string_view bytes) {
  return read(fmemopen(const_cast<char*>(bytes.data()), bytes.size(), "rb"), Reading::pixels);
}

std::optional<Size> decodeImageSize(std::string_view bytes) {
  return sizeOf(
      read(fmemopen(const_cast<char*>(bytes.data()), bytes.size(), "rb"), Reading::header));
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

/*
 * Makes JPEG files in memory with libjpeg. Each public function describes its picture by size,
 * colour space and a function that fills one row, and `compress` encodes it after a callback has
 * made the settings of its own. For the file of many scans, the finished bytes are then cut before
 * the end marker and copies of the last scan put in.
 */
#include "support/jpeg_files.hpp"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <vector>

#include <jpeglib.h>

namespace jumblix {
namespace {

constexpr unsigned char markerByte = 0xFF;
constexpr unsigned char startOfScan = 0xDA;
constexpr unsigned char endOfImage = 0xD9;

struct Picture {
  int width;
  int height;
  int components;
  J_COLOR_SPACE colours;
  /// Its samples, a row at a time.
  std::function<void(int y, std::vector<JSAMPLE>& row)> fill;
};

std::string compress(const Picture& picture,
                     const std::function<void(jpeg_compress_struct&)>& configure) {
  jpeg_error_mgr errors{};
  jpeg_compress_struct jpeg{.err = jpeg_std_error(&errors)};
  jpeg_create_compress(&jpeg);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&jpeg, &buffer, &size);
  jpeg.image_width = static_cast<JDIMENSION>(picture.width);
  jpeg.image_height = static_cast<JDIMENSION>(picture.height);
  jpeg.input_components = picture.components;
  jpeg.in_color_space = picture.colours;
  jpeg_set_defaults(&jpeg);
  // Comes after the defaults, which would overwrite its settings, and before the start, which puts
  // them to use.
  configure(jpeg);
  jpeg_start_compress(&jpeg, TRUE);
  std::vector<JSAMPLE> row(static_cast<std::size_t>(picture.width) * picture.components);
  for (int y = 0; y < picture.height; ++y) {
    picture.fill(y, row);
    JSAMPROW rows = row.data();
    jpeg_write_scanlines(&jpeg, &rows, 1);
  }
  jpeg_finish_compress(&jpeg);
  jpeg_destroy_compress(&jpeg);
  // The buffer is libjpeg's own allocation, left to the caller to free. Its address and size are
  // final once the compression has finished.
  std::string bytes(reinterpret_cast<const char*>(buffer), size);
  std::free(buffer);
  return bytes;
}

}  // namespace

std::string manyScansJpeg(int side, int repeats) {
  const auto fill = [side](int y, std::vector<JSAMPLE>& row) {
    // Neighbours in a row differ by 37 modulo 256, which gives the detail scan something to hold.
    // At x = 3, y = 2 the sample is 111 + 44 = 155.
    for (int x = 0; x < side; ++x) row[x] = static_cast<JSAMPLE>((x * 37 + y * y * 11) % 256);
  };
  const std::string jpeg = compress({side, side, 1, JCS_GRAYSCALE, fill}, [](auto& settings) {
    // The coarse picture, then all the detail at once.
    static const jpeg_scan_info scans[] = {{1, {0}, 0, 0, 0, 0}, {1, {0}, 1, 63, 0, 0}};
    // The library keeps this pointer and reads it after the callback has returned, which is why
    // the array is static.
    settings.scan_info = scans;
    settings.num_scans = 2;
  });
  // Markers cannot be inside a scan's data, where a byte 0xFF is always followed by a 0.
  std::size_t lastScan = 0;
  for (std::size_t at = 0; at + 1 < jpeg.size(); ++at) {
    if (static_cast<unsigned char>(jpeg[at]) == markerByte &&
        static_cast<unsigned char>(jpeg[at + 1]) == startOfScan) {
      // Each match replaces the one before, which leaves the start of the detail scan.
      lastScan = at;
    }
  }
  // The end marker is two bytes: in a file of 1000 it starts at 998, and the copies go in before
  // it.
  const std::size_t end = jpeg.size() - 2;
  if (static_cast<unsigned char>(jpeg[end + 1]) != endOfImage) return {};
  std::string bytes = jpeg.substr(0, end);
  const std::string scan = jpeg.substr(lastScan, end - lastScan);
  for (int copy = 0; copy < repeats; ++copy) bytes += scan;
  return bytes + jpeg.substr(end);
}

std::string pictureJpeg(int width, int height, int seed) {
  const auto fill = [=](int y, std::vector<JSAMPLE>& row) {
    for (int x = 0; x < width; ++x) {
      const double ring = std::hypot(x - width / 2.0, y - height / 2.0) / 9;
      row[3 * x] = static_cast<JSAMPLE>((seed * 53 + x / 4) % 256);
      // The sine keeps this between 1 and 255, so the cast cannot overflow.
      row[3 * x + 1] = static_cast<JSAMPLE>(128 + 127 * std::sin(ring + seed));
      row[3 * x + 2] = static_cast<JSAMPLE>((seed * 97 + y / 3) % 256);
    }
  };
  return compress({width, height, 3, JCS_RGB, fill},
                  [](auto& settings) { jpeg_set_quality(&settings, 90, TRUE); });
}

}  // namespace jumblix

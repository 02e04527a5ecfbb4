/*
 * Encodes a grey patterned square as a progressive JPEG of two scans in memory, then puts copies
 * of the second in front of the end marker.
 */
#include "support/many_scans_jpeg.hpp"

#include <cstdlib>
#include <vector>

#include <jpeglib.h>

namespace jumblix {
namespace {

constexpr unsigned char markerByte = 0xFF;
constexpr unsigned char startOfScan = 0xDA;
constexpr unsigned char endOfImage = 0xD9;

std::string compress(int side) {
  jpeg_error_mgr errors{};
  jpeg_compress_struct jpeg{.err = jpeg_std_error(&errors)};
  jpeg_create_compress(&jpeg);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&jpeg, &buffer, &size);
  jpeg.image_width = jpeg.image_height = static_cast<JDIMENSION>(side);
  jpeg.input_components = 1;
  jpeg.in_color_space = JCS_GRAYSCALE;
  // Needs the colour space set above, and clears the scan script, so the script is set after it.
  jpeg_set_defaults(&jpeg);
  // The coarse picture, then all the detail at once.
  static const jpeg_scan_info scans[] = {{1, {0}, 0, 0, 0, 0}, {1, {0}, 1, 63, 0, 0}};
  jpeg.scan_info = scans;
  jpeg.num_scans = 2;
  jpeg_start_compress(&jpeg, TRUE);
  std::vector<JSAMPLE> row(static_cast<std::size_t>(side));
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) row[x] = static_cast<JSAMPLE>((x * 37 + y * y * 11) % 256);
    JSAMPROW rows = row.data();
    jpeg_write_scanlines(&jpeg, &rows, 1);
  }
  jpeg_finish_compress(&jpeg);
  jpeg_destroy_compress(&jpeg);
  // The size is final only after jpeg_finish_compress. The buffer is malloc's and the caller's to
  // free, hence the copy.
  std::string bytes(reinterpret_cast<const char*>(buffer), size);
  std::free(buffer);
  return bytes;
}

}  // namespace

std::string manyScansJpeg(int side, int repeats) {
  const std::string jpeg = compress(side);
  // Markers cannot be inside a scan's data, where a byte 0xFF is always followed by a 0.
  std::size_t lastScan = 0;
  for (std::size_t at = 0; at + 1 < jpeg.size(); ++at) {
    if (static_cast<unsigned char>(jpeg[at]) == markerByte &&
        static_cast<unsigned char>(jpeg[at + 1]) == startOfScan) {
      // The last match wins, which is the scan of coefficients 1 to 63.
      lastScan = at;
    }
  }
  const std::size_t end = jpeg.size() - 2;
  // Without an end marker in the last two bytes there is no known place for the copies, and the
  // answer is empty.
  if (static_cast<unsigned char>(jpeg[end + 1]) != endOfImage) return {};
  std::string bytes = jpeg.substr(0, end);
  // Runs from the scan's own marker up to the end marker. With `repeats` at 3, the file holds this
  // scan four times.
  const std::string scan = jpeg.substr(lastScan, end - lastScan);
  for (int copy = 0; copy < repeats; ++copy) bytes += scan;
  return bytes + jpeg.substr(end);
}

}  // namespace jumblix

/*
 * Holds a picture in memory as four bytes a pixel, the layout in which GlCanvas::capture reads it
 * back from GL.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace jumblix {

struct Pixel {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  bool operator==(const Pixel&) const = default;
};

/// Pixels in straight (not premultiplied) RGBA, row by row from the top.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;

  static Bitmap filled(int width, int height, Pixel pixel = {}) {
    // Widening before the multiplication keeps a large area from overflowing int.
    return {width, height, std::vector<Pixel>(static_cast<std::size_t>(width) * height, pixel)};
  }

  // Unchecked: both must lie within the bitmap. At width 10, (2, 3) is element 32.
  Pixel& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  Pixel at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

  bool savePng(const std::string& path) const;
};

}  // namespace jumblix

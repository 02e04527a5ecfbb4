#pragma once

#include <cstdio>
#include <memory>
#include <span>
#include <string>

#include "platform/render/bitmap.hpp"

struct png_struct_def;
struct png_info_def;

namespace jumblix {

/// Decodes a PNG file a few rows at a time, so that a large picture never lies in memory whole.
class PngRows {
public:
  /// Null unless the file has that size and the plain form of the game's own art: 8-bit RGBA, not
  /// interlaced. `readImage` reads the others.
  static std::unique_ptr<PngRows> open(const std::string& file, int width, int height);
  ~PngRows();
  PngRows(const PngRows&) = delete;
  PngRows& operator=(const PngRows&) = delete;

  /// The next whole rows. False when the file proves damaged.
  bool read(std::span<Pixel> rows);
  bool skip(int numRows);

private:
  PngRows(std::FILE* file, int width);
  bool readHeader(int height);

  std::FILE* file_;
  std::size_t width_;
  png_struct_def* png_;
  png_info_def* info_;
};

}  // namespace jumblix

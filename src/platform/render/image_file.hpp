#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/geometry.hpp"
#include "platform/render/bitmap.hpp"

// PNG and JPEG files, told apart by their content. One that is missing, damaged or absurdly large
// gives nothing.

namespace jumblix {

/// Reads only the header.
std::optional<Size> readImageSize(const std::string& file);
std::optional<Bitmap> readImage(const std::string& file);
std::optional<Bitmap> decodeImage(std::string_view bytes);
/// Reads only the header.
std::optional<Size> decodeImageSize(std::string_view bytes);

/// How a picture from outside is to be had: none whose header shows more than `maxPixels`, and
/// with `fit`, none larger than that each way.
struct PictureBounds {
  double maxPixels = 0;
  std::optional<Size> fit;
};

/// Such a picture, read no further than its header allows, and averaged down to fit its bounds.
std::optional<Bitmap> decodePicture(std::string_view bytes, const PictureBounds& bounds);
std::optional<Bitmap> readPicture(const std::string& file, const PictureBounds& bounds);

/// Each pixel the mean of those it covers, so that no detail is lost between them. Neither side
/// grows.
Bitmap shrink(const Bitmap& bitmap, int width, int height);

}  // namespace jumblix

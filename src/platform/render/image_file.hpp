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

}  // namespace jumblix

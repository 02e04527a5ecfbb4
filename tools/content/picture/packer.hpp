#pragma once

#include <optional>
#include <vector>

#include "content/picture/image.hpp"

namespace jumblix::content {

struct PackItem {
  PixelRect rect;
  bool fixed = false;  ///< else the packer chooses its x and y
};

/// Places the items in a sheet, on even coordinates and 4 pixels from each other and from the
/// edges, so that the layout still holds at half size. Answers nothing if they do not fit.
std::optional<std::vector<PixelRect>> pack(const std::vector<PackItem>& items, int width,
                                           int height);

}  // namespace jumblix::content

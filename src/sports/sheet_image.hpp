#pragma once

#include <optional>
#include <string_view>

#include "foundation/sprites/sheet_info.hpp"

namespace jumblix::sports {

struct ImageSettings {
  double x = 0;
  double y = 0;
  double anchorX = 0.5;
  double anchorY = 0.5;
  double xSc = 1;
  double ySc = 1;
  std::optional<double> w;  ///< Before the scale.
  std::optional<double> h;
};

/// One frame of a sheet, placed, at the front of `parent`.
Sprite& createSheetImage(const SheetInfo& sheet, Group& parent, std::string_view frame,
                         const ImageSettings& settings = {});

}  // namespace jumblix::sports

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/display/image_sheet.hpp"

namespace jumblix {

/// What a ".sheet.json" file says.
struct SheetDescriptor {
  std::string name;
  std::optional<std::string> png;  ///< Only the sprite form names its picture.
  SheetLayout full;
  std::optional<SheetLayout> half;  ///< Left out when one set serves both resolutions.
};

/// Of the sheet with that picture. A missing or damaged one gives a `missing` event.
std::optional<SheetDescriptor> readSheetDescriptor(const Files& files, std::string_view imagePath);

}  // namespace jumblix

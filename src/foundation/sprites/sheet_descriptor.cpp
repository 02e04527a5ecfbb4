/*
 * Turns the JSON descriptor beside a picture into frame layouts. The names list is shared by the
 * full and half layouts and sets how many frames each has. Any missing or mistyped required field
 * throws, and readSheetDescriptor turns that into an empty result.
 */
#include "foundation/sprites/sheet_descriptor.hpp"

#include <nlohmann/json.hpp>

#include "platform/files/files.hpp"
#include "platform/files/json.hpp"

namespace jumblix {
namespace {

SheetFrame frameFrom(const Json& json, std::string name) {
  const double x = json.at("x");
  const double y = json.at("y");
  const double width = json.at("width");
  const double height = json.at("height");
  // The stored box is two corners, not a size: x 10 with width 30 runs from 10 to 40. Without
  // source fields the frame counts as untrimmed.
  return {.name = std::move(name),
          .stored = {x, y, x + width, y + height},
          .offset = {json.value("sourceX", 0.0), json.value("sourceY", 0.0)},
          .size = {json.value("sourceWidth", width), json.value("sourceHeight", height)}};
}

SheetLayout layoutFrom(const Json& json, const Json& names) {
  SheetLayout layout{.contentSize = {json.at("width"), json.at("height")}};
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Frames beyond the names are ignored, while a name without a frame throws.
    layout.frames.push_back(frameFrom(json.at("frames").at(i), names.at(i)));
  }
  return layout;
}

SheetDescriptor descriptorFrom(const Json& json) {
  const Json& names = json.at("names");
  SheetDescriptor descriptor{.name = json.at("name"), .full = layoutFrom(json.at("full"), names)};
  if (json.contains("png")) descriptor.png = json.at("png").get<std::string>();
  if (json.contains("half") && !json.value("singleResolution", false)) {
    descriptor.half = layoutFrom(json.at("half"), names);
  }
  return descriptor;
}

}  // namespace

std::optional<SheetDescriptor> readSheetDescriptor(const Files& files, std::string_view imagePath) {
  // A path without a dot is used whole.
  const std::string path = std::string(imagePath.substr(0, imagePath.rfind('.'))) + ".sheet.json";
  const std::optional<Json> json = readJson(files, Folder::resources, path);
  if (!json) return std::nullopt;

  try {
    return descriptorFrom(*json);
  } catch (const Json::exception&) {
    files.lacks(path);
    return std::nullopt;
  }
}

}  // namespace jumblix

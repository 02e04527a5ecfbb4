/*
 * Makes a sprite from one frame of a sheet and applies position, anchor and scale; an empty width
 * or height is skipped, so the size stays as it was.
 */
#include "sports/sheet_image.hpp"

#include "platform/display/sprite.hpp"

namespace jumblix::sports {

Sprite& createSheetImage(const SheetInfo& sheet, Group& parent, std::string_view frame,
                         const ImageSettings& settings) {
  Sprite& image = sheet.createSingleObj(parent, frame);
  image.setPosition({settings.x, settings.y});
  image.setAnchor(settings.anchorX, settings.anchorY);
  image.scaleBy(settings.xSc, settings.ySc);
  if (settings.w) image.setWidth(*settings.w);
  if (settings.h) image.setHeight(*settings.h);
  return image;
}

}  // namespace jumblix::sports

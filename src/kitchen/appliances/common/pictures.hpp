/*
 * Adds pictures and invisible boxes to a group and returns them, so that the caller can set them
 * up further.
 */
#pragma once

#include "foundation/sprites/sheet_info.hpp"
#include "platform/display/shapes.hpp"

namespace jumblix::kitchen {

/// `scale` is on top of that of the art set.
inline Sprite& addPicture(Group& parent, const SheetInfo& sheet, std::string_view frame,
                          Point position = {}, double scale = 1) {
  Sprite& picture = sheet.createSingleObj(parent, frame);
  picture.setPosition(position);
  picture.scaleBy(scale, scale);
  return picture;
}

inline Rectangle& addUnseenBox(Group& parent, const Rect& area, std::string name) {
  auto& box = parent.add<Rectangle>(area.centre(), area.size());
  // A caller that wants touches on it sets hitTestable as well.
  box.visible = false;
  box.myName = std::move(name);
  return box;
}

}  // namespace jumblix::kitchen

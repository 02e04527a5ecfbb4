/*
 * Puts a rectangle into a group, by default 100 x 100 at its origin.
 */
#pragma once

#include "platform/display/group.hpp"
#include "platform/display/shapes.hpp"

namespace jumblix {

inline Rectangle& addBox(Group& parent, Point centre = {}, Size size = {100, 100}) {
  return parent.add<Rectangle>(centre, size);
}

}  // namespace jumblix

// How groups and sprites draw. The rest of them has no use for the painter.

#include "platform/display/group.hpp"
#include "platform/display/sprite.hpp"
#include "platform/render/painter.hpp"

namespace jumblix {

void Group::paint(Painter& painter) const {
  for (const Handle<Node>& child : children_) painter.drawNode(*child);
}

void Container::paint(Painter& painter) const {
  painter.clip(*localBounds(), [&] { Group::paint(painter); });
}

void Snapshot::paint(Painter& painter) const {
  painter.flatten([&] { Container::paint(painter); });
}

void Sprite::paint(Painter& painter) const {
  painter.drawFrame({.color = fill, .effect = &effect}, sheet(), sheetFrameNumber(),
                    *localBounds());
}

}  // namespace jumblix

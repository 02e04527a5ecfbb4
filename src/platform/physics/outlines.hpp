#pragma once

#include "platform/physics/physics.hpp"

namespace jumblix {

/// Fills `layer`, whose coordinates are the content's, with a line around each shape, drawn where
/// the parent of the shape's node would show it.
void drawOutlines(Group& layer, const std::vector<PlacedShape>& shapes);

}  // namespace jumblix

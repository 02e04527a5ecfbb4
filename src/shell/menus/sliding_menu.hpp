#pragma once

#include "foundation/tweens/tweens.hpp"
#include "platform/display/node.hpp"

namespace jumblix {

/// Home lies above room selection. Between the two, the content of the one that comes trails behind
/// the scene's slide, and then settles.
inline void settleFrom(Node& content, double y) {
  content.y = y;
  moveXY(content, {.y = 0, .dur = 900ms, .ease = Ease::outQuad});
}

}  // namespace jumblix

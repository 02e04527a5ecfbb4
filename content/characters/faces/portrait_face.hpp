#pragma once

#include "characters/ids.hpp"
#include "content/picture/canvas.hpp"

namespace jumblix::content {

/// A smile with its own irises, for pictures of a character. It is drawn in the head group's
/// units, over the head's skin and under its front hair.
void paintFriendlyFace(Canvas& canvas, CharID id, Posture posture);

}  // namespace jumblix::content

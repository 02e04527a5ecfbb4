#pragma once

#include "content/characters/body/figure.hpp"
#include "rig/params/hand_patch_sizes.hpp"

namespace jumblix::content {

/// Hanging from the wrist with the thumb to the right: open in front, relaxed from the side.
Piece handSkin(const Figure& figure);

// A gripping hand, wrist down: the palm behind a bar, the fingers before it, and the whole fist.
Picture palmPatch(const HandPatchSet& set);
Picture fingersPatch(const HandPatchSet& set);
Picture fistPatch(const HandPatchSet& set);

}  // namespace jumblix::content

#pragma once

#include "content/characters/body/figure.hpp"

// Heads and hair are drawn in the head group, in the view's own units.

namespace jumblix::content {

/// The head without its expression: skin, ears, nose and muzzle.
Piece headSkin(const Figure& figure);

/// Only for those whose HairParams have them.
Piece hairFront(const Figure& figure);
Piece hairBack(const Figure& figure);

}  // namespace jumblix::content

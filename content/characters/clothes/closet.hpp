#pragma once

#include "content/characters/clothes/wardrobe.hpp"
#include "content/characters/piece.hpp"

// Garments as they hang in the locker, in content units.

namespace jumblix::content {

Piece hangingTop(CharID id, const Top& top);
Piece hangingPants(CharID id, const Pants& pants);

}  // namespace jumblix::content

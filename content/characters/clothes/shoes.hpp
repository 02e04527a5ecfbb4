#pragma once

#include "characters/ids.hpp"
#include "content/characters/piece.hpp"

namespace jumblix::content {

/// A sneaker and its sock, about the ankle, with the toe to the right. It fits every size.
Piece shoe(Posture posture, Color color);

}  // namespace jumblix::content

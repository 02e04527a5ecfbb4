#pragma once

#include "content/characters/body/trunk.hpp"
#include "content/characters/clothes/wardrobe.hpp"

namespace jumblix::content {

/// Both arms wear the same sleeves. The rest is drawn about the waist.
struct TopPieces {
  Piece shirt;
  std::optional<Piece> undershirt{};
  std::optional<Piece> hood{};        ///< Behind the neck.
  std::optional<Piece> backCollar{};  ///< Behind the neck, but before the shoulders.
  std::optional<Piece> upperSleeve{};
  std::optional<Piece> lowerSleeve{};
  std::optional<Piece> wristband{};
};

TopPieces topPieces(const Figure& figure, const Top& top);

Trunk trunkOf(const Figure& figure, TopCut cut);

}  // namespace jumblix::content

/*
 * Describes a figure's pants as a pelvis piece and two legs, each with a thigh and an optional
 * shin.
 */
#pragma once

#include "content/characters/body/figure.hpp"
#include "content/characters/clothes/wardrobe.hpp"

namespace jumblix::content {

struct PantsLeg {
  Piece thigh;
  std::optional<Piece> shin{};
};

struct PantsPieces {
  Piece pelvis;
  std::array<PantsLeg, 2> legs;  ///< The right one first.
  bool coverShoes = false;
};

PantsPieces pantsPieces(const Figure& figure, const Pants& pants);

}  // namespace jumblix::content

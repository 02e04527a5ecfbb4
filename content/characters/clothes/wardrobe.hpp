#pragma once

#include "characters/ids.hpp"
#include "content/picture/color.hpp"

namespace jumblix::content {

enum class TopCut { tee, vest, hoodie, jacket, jumper, jersey, polo, blouse };
enum class PantsCut { shorts, jeans, joggers, cargos, capris, flares, leggings, skirt };

/// A pattern all over the cloth, in the colour of the trim.
enum class Print { plain, stripes, dots, stars, checks };

enum class Emblem { none, star, heart, flower, bolt, rainbow, bone, paw, fish, sun };

struct Top {
  TopCut cut;
  Color cloth;
  Color trim;
  Print print = Print::plain;
  Emblem emblem = Emblem::none;
};

struct Pants {
  PantsCut cut;
  Color cloth;
  Color trim;
  Print print = Print::plain;
};

/// Cloth ids count from 1 in this order. Save files hold them, and everyone starts in the first.
struct Wardrobe {
  std::array<Top, 6> tops;
  std::array<Pants, 6> pants;
  Color shoes;
};

const Wardrobe& wardrobeOf(CharID id);

}  // namespace jumblix::content

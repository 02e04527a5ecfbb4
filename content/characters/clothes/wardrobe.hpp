#pragma once

#include "characters/ids.hpp"
#include "content/picture/color.hpp"

namespace jumblix::content {

enum class TopCut { tee, vest, hoodie, jacket, jumper, jersey, polo, blouse };
enum class PantsCut { shorts, jeans, joggers, cargos, capris, flares, leggings, skirt };

/// A pattern all over the cloth, in the colour of the trim.
enum class Print { plain, stripes, dots, stars, checks };

enum class Emblem { none, star, heart, flower, bolt, rainbow, bone, paw, fish, sun };

/// Bands of the cloth round both wrists, in the trim's colour. The game hides the right one at
/// times.
enum class Wrists { bare, banded };

struct Top {
  TopCut cut;
  Color cloth;
  Color trim;
  Print print = Print::plain;
  Emblem emblem = Emblem::none;
  Wrists wrists = Wrists::bare;
};

/// What sets apart pants of the same cut.
enum class PantsDetail {
  none,
  turnUps,      ///< The hems rolled up, showing the trim inside.
  kneePatches,  ///< Rounded patches of the trim's colour, stitched on.
};

struct Pants {
  PantsCut cut;
  Color cloth;
  Color trim;
  Print print = Print::plain;
  PantsDetail detail = PantsDetail::none;
  Emblem emblem = Emblem::none;  ///< A patch on the right thigh.
};

/// Cloth ids count from 1 in this order. Save files hold them, and everyone starts in the first.
struct Wardrobe {
  std::array<Top, 6> tops;
  std::array<Pants, 6> pants;
  Color shoes;
};

const Wardrobe& wardrobeOf(CharID id);

}  // namespace jumblix::content

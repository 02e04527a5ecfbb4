/*
 * Holds the fixed table of clothes for all characters and hands out one row of it. wardrobeOf
 * turns an id into an index, and the caller reads tops, pants and shoe colour through the
 * reference it gets. The entries use short names brought in by using enum. Emblem stays qualified,
 * because its none would clash with the one from PantsDetail.
 */
#include "content/characters/clothes/wardrobe.hpp"

namespace jumblix::content {
namespace {

using namespace palette;
using enum TopCut;
using enum PantsCut;
using enum Print;
using enum PantsDetail;

/// A sports kit.
constexpr Wrists banded = Wrists::banded;

constexpr Color denim = rgb(0x5588C7);
constexpr Color lightDenim = rgb(0x7FA6DE);
constexpr Color inkDenim = rgb(0x3F5C9E);
// Serves in the table as a trim for jeans, not as a cloth.
constexpr Color paleDenim = rgb(0xB5D2F0);
constexpr Color sky = rgb(0x74C3F2);
constexpr Color sand = rgb(0xDDB878);
constexpr Color olive = rgb(0x8AA054);
constexpr Color slate = rgb(0x6C7391);
constexpr Color berry = rgb(0xD4508A);

// The rows must stand in the order of charIndex, or characters would get each other's clothes.
// Fields left off the end of an entry take the defaults of Top and Pants, so {tee, red, ivory,
// stripes} has no emblem and bare wrists. To set a later field, those before it must be written
// out, as in plain, Emblem::none, banded. An emblem on a jumper, jersey or polo would not show,
// since ShirtPainter paints none for these cuts.
constexpr PerCharacter<Wardrobe> wardrobes{{
    // 1, the girl with the bob
    {{{{blouse, pink, ivory, dots},
       {tee, sky, ivory, plain, Emblem::rainbow},
       {vest, yellow, ivory, plain, Emblem::flower},
       {jacket, purple, ivory, plain, Emblem::heart},
       {jumper, teal, ivory},
       {jersey, green, ivory}}},
     {{{leggings, purple, ivory},
       {skirt, teal, ivory, dots},
       {jeans, lightDenim, paleDenim, plain, turnUps},
       {shorts, yellow, ivory},
       {joggers, berry, ivory},
       {flares, navy, yellow, stars}}},
     blue},
    // 2, the boy
    {{{{tee, red, ivory, stripes},
       {hoodie, green, ivory, plain, Emblem::bolt},
       {jersey, blue, yellow, plain, Emblem::none, banded},
       {vest, orange, navy, plain, Emblem::star},
       {jacket, navy, yellow, plain, Emblem::star},
       {jumper, yellow, navy}}},
     {{{jeans, navy, paleDenim},
       {shorts, teal, ivory},
       {joggers, red, ivory},
       {cargos, sand, brown},
       {capris, blue, ivory},
       {flares, olive, yellow, checks}}},
     teal},
    // 4, the crocodile
    {{{{tee, yellow, ivory, stripes},
       {polo, pink, ivory, dots},
       {vest, sky, ivory, plain, Emblem::fish},
       {jacket, red, ivory, plain, Emblem::bolt},
       {jumper, purple, yellow},
       {jersey, orange, navy}}},
     {{{shorts, blue, ivory},
       {cargos, orange, brown},
       {jeans, denim, orange, plain, kneePatches},
       {joggers, navy, yellow},
       {capris, red, ivory, dots},
       {flares, purple, ivory, checks}}},
     red},
    // 5, the dog
    {{{{tee, blue, sky, plain, Emblem::bone},
       {hoodie, red, ivory, plain, Emblem::paw},
       {vest, teal, navy, stripes},
       {jersey, yellow, navy},
       {jumper, green, ivory},
       {jacket, purple, orange, plain, Emblem::star}}},
     {{{joggers, orange, ivory},
       {jeans, inkDenim, paleDenim, plain, none, Emblem::bone},
       {shorts, red, yellow},
       {cargos, olive, brown},
       {capris, navy, yellow, stars},
       {flares, slate, ivory, checks}}},
     red},
    // 7, the girl with the puffs
    {{{{tee, teal, ivory, plain, Emblem::star},
       {hoodie, purple, ivory, plain, Emblem::heart},
       {vest, pink, ivory, plain, Emblem::sun},
       {jacket, yellow, navy, plain, Emblem::flower},
       {jersey, blue, ivory, plain, Emblem::none, banded},
       {jumper, red, ivory}}},
     {{{shorts, red, ivory},
       {jeans, denim, pink, plain, turnUps, Emblem::heart},
       {skirt, yellow, orange},
       {leggings, navy, yellow, stars},
       {joggers, green, ivory},
       {flares, pink, ivory, dots}}},
     yellow},
    // 8, the cat
    {{{{tee, purple, ivory, dots},
       {blouse, yellow, ivory, plain, Emblem::flower},
       {vest, red, ivory, plain, Emblem::fish},
       {jacket, teal, ivory, plain, Emblem::paw},
       {jumper, pink, berry},
       {jersey, navy, sky}}},
     {{{capris, teal, ivory},
       {skirt, red, ivory, checks},
       {jeans, slate, paleDenim, plain, none, Emblem::paw},
       {shorts, orange, ivory},
       {joggers, purple, yellow},
       {leggings, berry, ivory, dots}}},
     orange},
}};

}  // namespace

// The reference points into static storage, so it stays valid for the whole run and may be kept.
const Wardrobe& wardrobeOf(CharID id) {
  // The character numbers go up to 8 but the table has six rows, so a number cannot serve as the
  // index itself.
  return wardrobes[charIndex(id)];
}

}  // namespace jumblix::content

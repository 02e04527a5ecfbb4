#pragma once

#include "content/characters/body/figure.hpp"
#include "content/characters/head_geometry.hpp"

namespace jumblix::content {

/// The rooms allow for heads and hair that reach this far above the head's joint.
inline constexpr Box headReach{-400, -640, 800, 860};

/// A round skull over cheeks that fill out with size. The skull does not, since one hair fits all.
Path roundHead(const Figure& figure);
double cheekFullness(const Figure& figure);
Point headShade(const Figure& figure);

void paintChildHead(Canvas& canvas, const Figure& figure);
void paintCrocodileHead(Canvas& canvas, const Figure& figure);
void paintDogHead(Canvas& canvas, const Figure& figure);
void paintCatHead(Canvas& canvas, const Figure& figure);

}  // namespace jumblix::content

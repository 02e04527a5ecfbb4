#pragma once

#include "content/characters/body/figure.hpp"

namespace jumblix::content {

Piece limbSkin(const Figure& figure, const Limb& limb);
Piece torsoSkin(const Figure& figure);
Piece neckSkin(const Figure& figure);

/// An animal's tail, about the pelvis's joint; nothing for a child. The rig has no group for it, so
/// it is drawn with every pair of pants.
void paintTail(Canvas& canvas, const Figure& figure);

}  // namespace jumblix::content

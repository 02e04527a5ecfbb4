#pragma once

#include "content/characters/body/figure.hpp"

namespace jumblix::content {

/// The edge that a pale animal's limbs and hands need to stand out from pale walls.
std::optional<Color> furEdge(CharID id);

Piece limbSkin(const Figure& figure, const Limb& limb);
Piece torsoSkin(const Figure& figure);
Piece neckSkin(const Figure& figure);

bool hasTail(CharID id);
/// An animal's tail, about the pelvis's joint. The rig has no group for it, so it comes with every
/// pair of pants, as a picture of its own that lies behind the body.
void paintTail(Canvas& canvas, const Figure& figure);

}  // namespace jumblix::content

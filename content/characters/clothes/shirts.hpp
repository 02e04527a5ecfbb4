#pragma once

#include "content/characters/body/trunk.hpp"
#include "content/characters/clothes/wardrobe.hpp"

namespace jumblix::content {

/// Paints the body of a top, with its collar, hem, pockets and picture.
void paintShirt(Canvas& canvas, const Figure& figure, const Trunk& trunk, const Top& top);

}  // namespace jumblix::content

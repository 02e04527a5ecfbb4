#pragma once

#include <vector>

namespace jumblix {

class CharView;

enum class WobbleFamily { arms, legs, torso, pelvis, headNeck };

struct WeightWobbleParams {
  std::vector<WobbleFamily> skip;  ///< Limbs that hold equipment must not wobble.
  double particleRot = 0;          ///< Of the burst, for a character that lies down.
};

/// Rebuilds the view at the character's size class, and answers whether it had another one.
bool rebuildAtSize(CharView& view);

/// The same, marked by a burst of squares and a wobble.
bool checkSize(CharView& view, const WeightWobbleParams& params);

}  // namespace jumblix

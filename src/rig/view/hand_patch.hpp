#pragma once

#include "platform/display/image.hpp"
#include "rig/view/skeleton.hpp"

namespace jumblix {

class CharView;

enum class HandPatchType {
  frontPalm,     ///< Goes behind the equipment,
  frontFingers,  ///< and this in front of it.
  frontOut,      ///< The whole fist, seen from outside.
};

struct HandPatchParams {
  Limb arm = Limb::right;
  HandPatchType type = HandPatchType::frontPalm;
  bool keepHand = false;
  double scale = 1;
};

/// A picture of a gripping hand in the character's colour, at the front of `parent`. Unless it is
/// kept, the view's own hand stays hidden until the view is reset.
Image& createHandPatch(CharView& view, Group& parent, const HandPatchParams& params = {});

}  // namespace jumblix

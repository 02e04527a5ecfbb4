#pragma once

#include "rig/actions/exercises.hpp"

namespace jumblix {

/// The crocodile's arms are built differently from those that the clips were drawn for. Where it
/// hangs or rests on them, this moves its body so that its hands stay on the equipment.
void keepCrocodilesGrip(CharView& view, CurAnim& anim, RepAction action);

}  // namespace jumblix

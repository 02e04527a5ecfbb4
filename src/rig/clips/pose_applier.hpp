#pragma once

#include "platform/core/callback.hpp"

namespace jumblix {

class CharView;
class CurAnim;

/// Sets every part that the play's present frame has a key for.
void applyFrame(CharView& view, const CurAnim& anim);

/// Tweens the whole rig from wherever it stands to the play's first pose.
void startTransition(CharView& view, const CurAnim& anim, Callback<> onArrived);

}  // namespace jumblix

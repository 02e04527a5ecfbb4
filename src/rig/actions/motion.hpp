#pragma once

#include <optional>

#include "rig/actions/action_sounds.hpp"
#include "rig/clips/cur_anim.hpp"

namespace jumblix {

class CharView;

/// All motions take the same parameters and read those that concern them, so that a sport can name
/// its run, jump, trip and stop in a table.
struct MotionParams {
  std::optional<int> startFr;
  std::optional<int> endFr;
  int loops = 1;
  std::optional<bool> skipTransition;
  std::optional<Millis> transDur;
  Callback<bool()> loopUnderCondition;

  // Jumps.
  bool tooLate = false;
  bool willProbablyTrip = false;
  std::optional<double> moveSpeed;  ///< The skateboard's step, in place of the view's runSpeed.

  // Trips.
  std::optional<double> moveStep;
  std::optional<int> variation;  ///< Which of the runner's two falls, 1 or 2.
  ActionSounds sounds;

  Callback<> onComplete;
  Callback<> onCompleteLoop;
};

/// A clip, with a step that is added to the view's x on each of its frames. What follows it is the
/// caller's choice.
using Motion = void (*)(CharView& view, const MotionParams& params);

}  // namespace jumblix

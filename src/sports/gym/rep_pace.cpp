/*
 * Measures a set in idle frames against two limits, one for slowness and one for help, and turns
 * the count of slow repetitions into stars.
 */
#include "sports/gym/rep_pace.hpp"

#include <utility>

#include "foundation/maths/numbers.hpp"
#include "sports/kit/rating.hpp"

namespace jumblix::sports {

RepPace::Verdict RepPace::idleFrame() {
  const Verdict verdict{.tooSlow = ++idleFrames_ == slowAfter_,
                        .needsHelp = ++helpIdleFrames_ == helpAfter_};
  // From the start of a set this comes at idle frame 90 and then every 60 frames, but only the
  // first one adds to numSlowReps_ until onRepCounted.
  if (verdict.tooSlow) {
    slowAfter_ = slowAgainAfter;
    idleFrames_ = 0;
    if (!std::exchange(isRepSlow_, true)) ++numSlowReps_;
  }
  if (verdict.needsHelp) helpAfter_ = firstSlowAfter + helpLag;
  return verdict;
}

void RepPace::tighten() {
  slowAfter_ = laterSlowAfter;
  helpAfter_ = laterSlowAfter + helpLag;
}

int starsForReps(int numSlowReps, int totalNumReps) {
  const double third = totalNumReps / 3.0;
  // Nine repetitions give limits of 6, 3 and 0 slow ones, so four slow ones earn one star.
  return calculateStars({roundNumber(2 * third), roundNumber(third), 0}, numSlowReps);
}

}  // namespace jumblix::sports

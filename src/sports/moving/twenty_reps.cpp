/*
 * Counts repetitions and faults, and reports the result on the twentieth. A fault has to be
 * counted before the countRep() that ends the run, since the stars are worked out there.
 */
#include "sports/moving/twenty_reps.hpp"

#include "foundation/services.hpp"
#include "platform/time/timers.hpp"
#include "rig/actions/expressions.hpp"

namespace jumblix::sports {
namespace {

/// The number of the repetition that was just judged stays until its colour has been seen.
constexpr Millis counterDelay = 600ms;

}  // namespace

TwentyReps::TwentyReps(const SportParams& params, Group& group, CharView& view,
                       const RepScoring& scoring)
    : params_(params),
      view_(view),
      scoring_(scoring),
      counter_(params.services, group, {.total = total}) {}

void TwentyReps::reset() {
  done_ = faults_ = 0;
  counterTimer_.cancel();
  counter_.setCount(1);
  counter_.clearFlash();
}

void TwentyReps::countRep() {
  ++done_;
  params_.loseWeight(scoring_.weightPerRep);
  if (!finished()) {
    // The callback reads done_ when it fires: after the seventh repetition it shows 8.
    counterTimer_.replaceWith(params_.services.timers.after(
        counterDelay, life_, [this] { counter_.setCount(std::min(done_ + 1, total)); }));
    return;
  }
  const int stars = calculateStars(scoring_.maxFaults, faults_);
  // Three faults give 17 of 20. Faults are not capped, so the first number can fall below zero.
  params_.sportComplete({.stars = stars, .performance = Reps{total - faults_, total}});
  stars > 0 ? doExprForSuccess(view_) : doExprForFail(view_);
}

}  // namespace jumblix::sports

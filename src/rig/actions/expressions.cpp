/*
 * Chains expressions of the face and glances of the eyes, each step started by the completion of
 * the one before. The moods for success, failure and breathing all go through `doExpr`, while the
 * running look calls itself again after every glance.
 */
#include "rig/actions/expressions.hpp"

#include <array>

#include "rig/view/char_view.hpp"

namespace jumblix {
namespace {

struct Span {
  int low;
  int high;
};

/// Where the eyes may go, measured from the left eye.
struct Glance {
  Span x;
  Span y;
};

constexpr auto standingGlances =
    std::to_array<Glance>({{{-200, -100}, {-30, 30}}, {{-150, 150}, {-150, 150}}});
// A span with equal ends, such as 160 to 160, fixes that coordinate.
constexpr auto movingGlances = std::to_array<Glance>(
    {{{1, 30}, {60, 160}}, {{100, 120}, {100, 160}}, {{80, 160}, {160, 160}}});

}  // namespace

void doExpr(CharView& view, Expr expr, const ExprParams& params) {
  const auto comeToRest = [&view, params] {
    // With `skipSimple`, or with the face already at rest, there is nothing more to play;
    // otherwise the caller waits for the resting face too.
    if (params.skipSimple || view.face().atRest()) return params.onComplete();
    view.setFace({.onComplete = params.onComplete});
  };
  view.setFace(
      {.seq = expr, .onComplete = {view, comeToRest}, .storeExprTime = params.storeExprTime});
}

Expr getExprForFail(Random& random) {
  return random.oneIn(2) ? Expr::tired : Expr::bored;
}

void doExprForFail(CharView& view) {
  doExpr(view, getExprForFail(view.platform().random));
}

void doExprForSuccess(CharView& view) {
  doExpr(view, view.platform().random.oneIn(3) ? Expr::excited : Expr::jump);
}

void breatheInOut(CharView& view, const Callback<>& onComplete) {
  const auto out = [&view, onComplete] {
    doExpr(view, Expr::breatheOut, {.onComplete = onComplete});
  };
  // Skipping the resting face here lets the breath out follow directly on the last frame of the
  // breath in.
  doExpr(view, Expr::breatheIn, {.skipSimple = true, .onComplete = {view, out}});
}

void lookWhileRunning(CharView& view, const Callback<bool()>& isMoving) {
  // This also ends the loop: without a callback to ask, no further look is started.
  if (!isMoving) return;
  Random& random = view.platform().random;
  // Asked once for each glance, so a start or stop shows only at the next one, after at most 550
  // ms when moving or 2000 ms when standing.
  const bool moving = isMoving();
  const Glance& glance = moving ? random.pick(movingGlances) : random.pick(standingGlances);
  const auto draw = [&random](Span span) -> double { return random.between(span.low, span.high); };
  view.face().look({.lookAt = Point{draw(glance.x), draw(glance.y)},
                    .totalTime = Millis{random.upTo(moving ? 550 : 2000)},
                    .onComplete = {view, [&view, isMoving] { lookWhileRunning(view, isMoving); }}});
}

}  // namespace jumblix

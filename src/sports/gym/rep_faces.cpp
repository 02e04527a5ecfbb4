/*
 * Picks the character's face for each moment of a set: showEffort at the start of a half,
 * waitAfter for the pause behind it. The choice draws on chance, on how near the end of the set is
 * and on the face now shown. Waiting faces run on the view's face timer and renew themselves, and
 * faceInLoop_ tells showEffort that a strained face may be cut short.
 */
#include "sports/gym/rep_faces.hpp"

#include "foundation/services.hpp"
#include "platform/core/random.hpp"
#include "rig/actions/expressions.hpp"
#include "rig/view/char_view.hpp"

namespace jumblix::sports {
namespace {

constexpr Millis excitedDelay = 400ms;
constexpr Millis boredDelay = 2000ms;
constexpr Millis pressureDelay = 1200ms;
constexpr Millis hungerDelay = 4000ms;
constexpr Millis exprRest = 5000ms;

// Counted back from the end of the set.
constexpr int strainsFrom = 4;
constexpr int tiresFrom = 5;
constexpr int tiresHungryFrom = 8;

bool isStraining(Expr expr) {
  return isAnyOf(expr, Expr::pressure, Expr::pressureForLoop);
}

}  // namespace

void RepFaces::onGo() {
  setWaitFace(excitedDelay, Expr::excited, isWorn(0));
}

void RepFaces::showEffort(const RepHalf& half, int numReps, bool isDemo) {
  const Expr shown = view_.face().getSeq();
  // A strained or excited face is left to finish, except in the waiting loop, which has no end of
  // its own.
  if ((isStraining(shown) || shown == Expr::excited) && !faceInLoop_) return;

  std::optional<Expr> expr;
  if (!isDemo) {
    expr = effortFor(half, numReps + 1);
  } else if (params_.services.random.oneIn(4)) {
    expr = Expr::excited;
  }
  if (!expr && shown == Expr::tired) return;

  faceInLoop_ = false;
  if (expr) {
    doExpr(view_, *expr, {.storeExprTime = isAnyOf(*expr, Expr::pressure, Expr::excited)});
  } else {
    view_.setFace({.seq = half.br == Breath::in ? Expr::breatheIn : Expr::breatheOut});
  }
}

std::optional<Expr> RepFaces::effortFor(const RepHalf& half, int rep) const {
  Random& random = params_.services.random;
  const Expr shown = view_.face().getSeq();
  if (isStraining(shown)) return std::nullopt;

  if (half.act == Effort::pressure) {
    if (const auto expr = pressureFor(rep)) return expr;
  }
  if (shown == Expr::tired) return std::nullopt;

  if (half.act == Effort::tired && rep >= total_ - strainsFrom && random.oneIn(2)) {
    return random.oneIn(4) ? Expr::pressure : Expr::tired;
  }
  if (random.oneIn(2) && hasRested(Expr::excited) && rep > 2) return Expr::excited;
  return std::nullopt;
}

// In a set of 15, repetitions 1 to 5 give nothing; 6 to 10 give a face at most half the time, with
// tired possible from 9; from 11 on there is always one, mostly pressure, and no rest is asked
// for.
std::optional<Expr> RepFaces::pressureFor(int rep) const {
  Random& random = params_.services.random;
  if (rep >= total_ - strainsFrom) return random.oneIn(4) ? Expr::tired : Expr::pressure;
  if (rep <= 5 || !random.oneIn(2)) return std::nullopt;

  if (!random.oneIn(3) && rep >= 9) return Expr::tired;
  return hasRested(Expr::pressure) ? std::optional(Expr::pressure) : std::nullopt;
}

void RepFaces::waitAfter(const RepHalf& half, int numReps) {
  if (half.wait == Effort::pressure) {
    view_.addFaceTimer(afterHunger(pressureDelay), {life_, [this] { pressureFaceLoop(); }});
  } else {
    const bool worn = isWorn(numReps);
    setWaitFace(boredDelay, boredOrTired(worn), worn);
  }
}

bool RepFaces::isWorn(int numReps) const {
  // In a set of 15 the character is worn after 10 repetitions, or after 7 when hungry.
  return numReps >= total_ - (params_.isCharHungry ? tiresHungryFrom : tiresFrom);
}

Expr RepFaces::boredOrTired(bool isWorn) const {
  return isWorn && !params_.services.random.oneIn(4) ? Expr::tired : Expr::bored;
}

void RepFaces::setWaitFace(Millis delay, Expr expr, bool isWorn) {
  const auto show = [this, expr, isWorn] {
    if (view_.face().getSeq() != Expr::hungry) doExpr(view_, expr);
    const Millis next{params_.services.random.between(6000, 10000)};
    // Books the next face in any case, so the chain goes on even when a hungry face was left in
    // place.
    setWaitFace(next, boredOrTired(isWorn), isWorn);
  };
  view_.addFaceTimer(afterHunger(delay), {life_, show});
}

void RepFaces::pressureFaceLoop() {
  faceInLoop_ = true;
  view_.setFace({.seq = Expr::pressureForLoop,
                 .onComplete = {life_, [this] { pressureFaceLoop(); }},
                 .storeExprTime = true});
}

Millis RepFaces::afterHunger(Millis delay) const {
  // Hunger replaces the asked delay and is not added to it: 400 becomes 4000, and so does 9000.
  const bool shows =
      view_.vars.exprTime.getExprTimeAllows(Expr::hungry) && params_.hungryPopUpVisible({});
  return shows ? hungerDelay : delay;
}

bool RepFaces::hasRested(Expr expr) const {
  return view_.vars.exprTime.since(expr) > exprRest;
}

}  // namespace jumblix::sports

/*
 * Remembers when certain expressions last played and tells whether enough time has passed to play
 * them again.
 */
#include "rig/face/expr_clock.hpp"

#include "platform/time/clock.hpp"

namespace jumblix {

// 100 s exceeds the longest built-in rest of 22 s, so a fresh clock allows "hungry" at once.
ExprClock::ExprClock(const Clock& clock) : clock_(&clock), longAgo_(clock.now() - 100s) {}

void ExprClock::setExprTime(Expr expr) {
  using enum Expr;
  if (isAnyOf(expr, bored, excited, hungry, pressure, tired, pressureForLoop, refuse)) {
    last_[expr] = clock_->now();
  }
}

Millis ExprClock::last(Expr expr) const {
  const auto found = last_.find(expr);
  return found == last_.end() ? longAgo_ : found->second;
}

Millis ExprClock::since(Expr expr) const {
  return clock_->now() - last(expr);
}

Millis ExprClock::minGap(Expr expr) {
  switch (expr) {
    case Expr::hungry: return 22s;
    case Expr::refuse: return 3s;
    default: return 0ms;
  }
}

bool ExprClock::getExprTimeAllows(Expr expr, std::optional<Millis> min) const {
  // A given min replaces the built-in rest even when it is shorter: 20 s after "hungry" the
  // default refuses, while a min of 15 s allows.
  return reached(since(expr), min.value_or(minGap(expr)));
}

}  // namespace jumblix

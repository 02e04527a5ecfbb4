#pragma once

#include <map>
#include <optional>

#include "platform/core/time.hpp"
#include "rig/face/expr.hpp"

namespace jumblix {

class Clock;

/// When some expressions last played. A new clock has them all long ago.
class ExprClock {
public:
  explicit ExprClock(const Clock& clock);

  /// Only "bored", "excited", "hungry", "pressure", "tired", "pressureForLoop" and "refuse" are
  /// kept; the others always lie long ago.
  void setExprTime(Expr expr);
  Millis last(Expr expr) const;
  Millis since(Expr expr) const;

  /// How long the expression must rest: 22 s for "hungry", 3 s for "refuse", else not at all.
  static Millis minGap(Expr expr);
  /// Whether it has rested for `min`, or else for its own minimum.
  bool getExprTimeAllows(Expr expr, std::optional<Millis> min = {}) const;

private:
  const Clock* clock_;
  Millis longAgo_;
  std::map<Expr, Millis> last_;
};

}  // namespace jumblix

#pragma once

#include <optional>

#include "rig/face/expr.hpp"
#include "sports/sport_catalogue.hpp"
#include "sports/sport_module.hpp"

namespace jumblix {
class CharView;
}

namespace jumblix::sports {

/// How the character breathes, strains and waits through a set. `numReps` is always the number of
/// repetitions counted so far.
class RepFaces {
public:
  RepFaces(const SportParams& params, CharView& view, int totalNumReps)
      : params_(params), view_(view), total_(totalNumReps) {}

  /// Excited, and then bored for as long as the child does nothing.
  void onGo();
  /// At the first frame of a half.
  void showEffort(const RepHalf& half, int numReps, bool isDemo);
  /// From the end of a half until the view's face timer is cleaned.
  void waitAfter(const RepHalf& half, int numReps);

private:
  std::optional<Expr> effortFor(const RepHalf& half, int rep) const;
  std::optional<Expr> pressureFor(int rep) const;
  /// A hungry character tires sooner; in a short set, from the start.
  bool isWorn(int numReps) const;
  Expr boredOrTired(bool isWorn) const;
  /// Shows the expression after the delay, and from then on a waiting face now and again.
  void setWaitFace(Millis delay, Expr expr, bool isWorn);
  void pressureFaceLoop();
  /// The delay, or a longer one when the hunger balloon shows in the meantime.
  Millis afterHunger(Millis delay) const;
  bool hasRested(Expr expr) const;

  const SportParams& params_;
  CharView& view_;
  int total_;
  bool faceInLoop_ = false;
  Lifetime life_;
};

}  // namespace jumblix::sports

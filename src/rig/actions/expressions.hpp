#pragma once

#include <optional>

#include "platform/core/callback.hpp"
#include "platform/core/time.hpp"
#include "rig/face/expr.hpp"

// The moods of the small face, apart from any clip.

namespace jumblix {

class CharView;
class Random;

struct ExprParams {
  bool storeExprTime = false;
  bool skipSimple = false;  ///< Stay on the expression's last frame.
  Callback<> onComplete;
};

/// The expression, then the resting face, then the completion.
void doExpr(CharView& view, Expr expr, const ExprParams& params = {});

Expr getExprForFail(Random& random);
void doExprForFail(CharView& view);
void doExprForSuccess(CharView& view);
void breatheInOut(CharView& view, const Callback<>& onComplete = {});

/// The eyes keep darting ahead while it moves, and back and around while it stands.
void lookWhileRunning(CharView& view, const Callback<bool()>& isMoving);

/// What a distance sport tells the mood loop. The loop ends with their owner.
struct DistanceSportFuncs {
  Callback<bool()> allowDefaults;  ///< Play is under way.
  Callback<bool()> charHasStopped;
  Callback<bool(double ratio)> charGoesFasterThan;
  Callback<bool(double ratio)> charIsAfterDist;
  Callback<Millis()> getTimeFromStart;
  /// Answers whether the pop-up shows; only then does it call `onDone`, when it has gone.
  Callback<bool(Callback<> onDone)> callHungryPopup;
  /// May be left out. Its answer replaces the loop's own choice.
  Callback<std::optional<Expr>()> getCustomIdle;
};

enum class MoodReason { other, startSport, justStarted, justStopped };

struct MoodParams {
  std::optional<Expr> expr;   ///< Forces the next expression.
  std::optional<Millis> del;  ///< One to three seconds, unless given.
  MoodReason reason = MoodReason::other;
  bool useOriginal = false;  ///< A forced "pressure" is not varied.
};

/// Starts or steers the mood loop, which lives in the view's face timer.
void doExprOnDistanceSports(CharView& view, const DistanceSportFuncs& funcs,
                            const MoodParams& params = {});

}  // namespace jumblix

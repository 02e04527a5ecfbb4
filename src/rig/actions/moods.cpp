/*
 * Keeps the face of a character busy during a distance sport. Each round waits on a timer, chooses
 * a mood from the sport's state and shows it, and the end of that expression starts the next
 * round. If no mood is chosen, a shorter wait follows instead. Special reasons and given
 * expressions hold for one round, since the restart passes none on.
 */
#include <vector>

#include "foundation/maths/lists.hpp"
#include "rig/actions/expressions.hpp"
#include "rig/view/char_view.hpp"

// The mood loop of the distance sports. In its lists, an entry that is repeated weighs more.

namespace jumblix {
namespace {

using enum Expr;

constexpr Millis startDelay = 500ms;
constexpr Millis patienceAtStart = 8s;

/// What the character feels like when the sport has not said.
std::optional<Expr> ownMood(const DistanceSportFuncs& sport, Random& random) {
  // A custom idle has the last word, even when it answers with no mood.
  if (sport.getCustomIdle) return sport.getCustomIdle();
  if (!sport.allowDefaults()) return std::nullopt;

  if (sport.charHasStopped()) {
    // Someone who has not moved stays eager for the first eight seconds; after that, half of the
    // rounds show boredom and the others nothing.
    if (sport.getTimeFromStart() <= patienceAtStart)
      return randChoose(random, {excited, breatheOut});
    return random.oneIn(2) ? std::optional(bored) : std::nullopt;
  }
  if (sport.charGoesFasterThan(0.4)) return pressure;
  if (sport.charIsAfterDist(0.5)) return randChoose(random, {tired, breatheOut, excited});
  return randChoose(random, {excited, breatheOut});
}

/// The further along and the faster, the more an effort shows.
Expr effort(const DistanceSportFuncs& sport, Random& random) {
  std::vector candidates{excited, excited, excited, breatheOut};
  // The later stretch is tested first, because whoever is past 0.5 is past 0.3 too.
  if (sport.charIsAfterDist(0.5)) {
    candidates = {excited, tired, pressure, pressure, pressure, breatheOut};
  } else if (sport.charIsAfterDist(0.3)) {
    candidates = {excited, excited, pressure, pressure, pressure};
  }
  // At full speed past 0.5, pressure rises from three in six to five in eight.
  if (sport.charGoesFasterThan(0.85)) joinTables(candidates, {pressure, pressure});
  return random.pick(candidates);
}

std::optional<Expr> chooseMood(CharView& view, const DistanceSportFuncs& sport,
                               const MoodParams& params) {
  Random& random = view.platform().random;
  std::optional<Expr> mood = params.expr;
  // A face that is busy gets no mood from the sport, but a given one or a reason below can still
  // set one.
  if (!mood && view.face().atRest()) mood = ownMood(sport, random);

  if (mood == pressure) {
    // Pressure stands for effort in general here, and is drawn again by distance and speed unless
    // the caller wants it as it is.
    if (!params.useOriginal) mood = effort(sport, random);
  } else if (params.reason == MoodReason::justStopped && sport.charIsAfterDist(0.3)) {
    mood = randChoose(random, {tired, breatheOut});
  } else if (params.reason == MoodReason::justStarted) {
    // Two starts in five pass without a new face.
    if (random.upTo(5) > 3) return std::nullopt;
    mood = randChoose(random, {excited, breatheOut});
  }
  return mood == breatheOut && random.oneIn(2) ? breatheOutShort : mood;
}

Callback<> restart(CharView& view, const DistanceSportFuncs& sport) {
  return {view, [&view, sport] { doExprOnDistanceSports(view, sport); }};
}

void showMood(CharView& view, const DistanceSportFuncs& sport, const MoodParams& params) {
  if (const std::optional<Expr> mood = chooseMood(view, sport, params)) {
    return doExpr(view, *mood, {.storeExprTime = true, .onComplete = restart(view, sport)});
  }
  doExprOnDistanceSports(view, sport, {.del = Millis{view.platform().random.between(800, 1800)}});
}

}  // namespace

void doExprOnDistanceSports(CharView& view, const DistanceSportFuncs& funcs,
                            const MoodParams& params) {
  if (!funcs.allowDefaults) return;  // The sport is gone.

  MoodParams next = params;
  // The start of the sport overrides whatever expression and delay the caller gave.
  if (params.reason == MoodReason::startSport) {
    next.expr = excited;
    next.del = startDelay;
  }
  if (!next.del) next.del = Millis{view.platform().random.between(1000, 3000)};
  // The popup takes the place of this round and gets the restart as its callback. A given
  // expression is shown without asking for it.
  if (!next.expr && funcs.callHungryPopup(restart(view, funcs))) return;

  // The timer belongs to the owner of the sport's functions, not to the view, because showMood
  // calls them when it fires.
  view.addFaceTimer(*next.del, {funcs.allowDefaults.owner(),
                                [&view, funcs, next] { showMood(view, funcs, next); }});
}

}  // namespace jumblix

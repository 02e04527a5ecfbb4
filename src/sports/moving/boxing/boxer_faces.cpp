/*
 * Picks the boxer's expressions, mostly by chance, when he punches, misses or completes a loop on
 * guard, and plays them through doExpr. Two remembered times keep strained looks and sighs from
 * following each other too closely. Moods on guard give way to an expression that is still
 * running, whereas those for punches and misses do not wait for the face to rest.
 */
#include "sports/moving/boxing/boxer_faces.hpp"

#include "foundation/maths/lists.hpp"
#include "platform/time/clock.hpp"
#include "rig/actions/expressions.hpp"
#include "rig/view/char_view.hpp"

namespace jumblix::sports {
namespace {

using enum Expr;

constexpr Millis effortRest = 4000ms;
constexpr Millis sighRest = 3000ms;
constexpr int longWait = 7;

}  // namespace

BoxerFaces::BoxerFaces(CharView& view) : view_(view), random_(view.platform().random) {}

void BoxerFaces::onDemoPunch() {
  doExpr(view_, randChoose(random_, {excited, breatheOutShort}), {.storeExprTime = true});
}

// A hungry face is kept and only turns its look. Otherwise a strained expression ends the method,
// while a breath still goes on to the look below.
void BoxerFaces::onPunch() {
  if (view_.face().getSeq() != hungry) {
    if (random_.oneIn(2) && now() - excitedPressureTime_ > effortRest) {
      excitedPressureTime_ = now();
      return doExpr(view_, randChoose(random_, {pressure, excited}), {.storeExprTime = true});
    }
    if (random_.oneIn(2)) doExpr(view_, someBreath());
  }
  view_.face().look(
      {.lookAt = LookDirection{.angle = 90}, .totalTime = Millis{random_.between(400, 1000)}});
}

void BoxerFaces::onMiss() {
  if (random_.oneIn(3) && view_.face().getSeq() != pressure) {
    doExpr(view_, randChoose(random_, {tired, bored}), {.storeExprTime = true});
  }
}

void BoxerFaces::onGuardLoop(int loops, int patience, bool tiring) {
  if (!view_.face().atRest() || now() - negativeTime_ <= sighRest) return;

  const std::optional<Expr> mood = guardMood(loops, patience, tiring);
  if (!mood) return;
  // Only a drawn breatheOut starts the rest, even if someBreath() then picks the short one. For
  // the next 3 s every guard mood is held back, not just sighs.
  if (mood == breatheOut) negativeTime_ = now();
  doExpr(view_, mood == breatheOut ? someBreath() : *mood);
}

std::optional<Expr> BoxerFaces::guardMood(int loops, int patience, bool tiring) const {
  if (loops == 1 && tiring && random_.oneIn(5)) {
    return randChoose(random_, {tiredShort, tired, breatheOut, breatheOut});
  }
  // With a patience of 4, loops 1 to 3 pass this test never, loops 4 to 7 may bring boredom or a
  // breath, and from loop 8 on tiredness joins in. A patience of 8 leaves out the middle stage.
  if (loops < std::min(patience, longWait + 1) || !random_.oneIn(5)) return std::nullopt;
  return loops > longWait ? randChoose(random_, {tiredShort, tired, bored, breatheOut})
                          : randChoose(random_, {bored, breatheOut});
}

Expr BoxerFaces::someBreath() const {
  return randChoose(random_, {breatheOut, breatheOutShort});
}

Millis BoxerFaces::now() const {
  return view_.platform().clock.now();
}

}  // namespace jumblix::sports

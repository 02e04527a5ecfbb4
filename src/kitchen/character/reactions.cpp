/*
 * Turns a reaction plan into clips and faces, and passes the caller's callback on to whatever ends
 * the performance. A reaction to a look stays small, while a bad mouthful may grow into a trick.
 * In that case the trick, not the clip, carries the follow-up, so that it runs after the fall.
 */
#include "kitchen/character/reactions.hpp"

#include "kitchen/character/char_holder.hpp"
#include "kitchen/character/crumbs.hpp"
#include "kitchen/character/tricks.hpp"
#include "rig/actions/kitchen_actions.hpp"
#include "rig/view/char_view.hpp"

namespace jumblix::kitchen {
namespace {

// How often, in a hundred, the character shakes its head after a bad mouthful.
constexpr int refusesAfterTrick = 30;
constexpr int refusesOtherwise = 60;

}  // namespace

Reactions::Reactions(const RoomContext& room, CharHolder& character, Crumbs& crumbs, Tricks& tricks)
    : random_(room.services.random),
      character_(character),
      view_(character.view()),
      crumbs_(crumbs),
      tricks_(tricks) {}

void Reactions::play(const ReactionPlan& plan, const Callback<>& onCompleteReact) {
  const bool onLook = plan.occasion == Occasion::onLook;
  switch (plan.kind) {
    case ReactionKind::like:
      if (onLook) return playOnLook(plan.kind, onCompleteReact);
      return k_like(view_, {.onComplete = onCompleteReact});
    case ReactionKind::dislike:
      if (onLook) return playOnLook(plan.kind, onCompleteReact);
      // Once tasted, a dislike is acted out like a burn, with the same chance of a trick.
      [[fallthrough]];
    case ReactionKind::burn: return playBadReaction(plan.kind, onCompleteReact);
    case ReactionKind::neutral: return k_neutral(view_, onCompleteReact);
    case ReactionKind::spit: return spit(plan.crumbColor, onCompleteReact);
    case ReactionKind::blow: return k_blow(view_, onCompleteReact);
    // There is no clip to wait for, so the callback has to be run here or the caller would wait in
    // vain.
    case ReactionKind::none: return onCompleteReact();
  }
}

void Reactions::lookAndReact(Food& food, Millis lookTime) {
  character_.lookAt(food, lookTime,
                    {life_, [this, seen = food.ptr()] { reactToFoodOnLook(*seen); }});
}

void Reactions::reactToFoodOnLook(Food& food) {
  // Asked again after the look, as the character may have become occupied meanwhile.
  if (!character_.canReactToFood()) return;

  // The food can vanish during the reaction, hence the check before looking back at it.
  const auto lookAgain = [this, seen = food.ptr()] {
    if (seen->exists()) character_.lookAt(*seen, 1000ms);
  };
  play(planForFood(food, static_cast<bool>(food.cooking.steam),
                   checkFoodAccepted(food, Occasion::onLook), Occasion::onLook, random_),
       {life_, lookAgain});
}

/// Only the face answers a look, and more mildly.
void Reactions::playOnLook(ReactionKind kind, const Callback<>& onComplete) {
  if (kind == ReactionKind::dislike) {
    if (random_.upTo(10) <= 7) return k_neutral(view_, onComplete);
    return k_dislike(view_, {.skipBody = true, .faceWithReturn = true, .onComplete = onComplete});
  }
  // Half of the likes become k_like without the body, and the rest split evenly: a quarter smile,
  // a quarter k_oh.
  if (random_.oneIn(2)) return k_like(view_, {.skipBody = true, .onComplete = onComplete});
  random_.oneIn(2) ? k_smile(view_, onComplete) : k_oh(view_, onComplete);
}

void Reactions::spit(Color color, const Callback<>& onComplete) {
  const auto followUp = [this, onComplete] {
    // A waiting caller takes over at this point, so the extra refusal is played only when nobody
    // waits.
    if (onComplete) return onComplete();
    if (random_.oneIn(3) && mayRefuseAgain()) k_refuse(view_, {.type = 1});
  };
  k_spit(view_, {.listener = {life_, [this, color](const SpriteEvent&) { crumbs_.spit(color); }},
                 .onComplete = {life_, followUp}});
}

void Reactions::playBadReaction(ReactionKind kind, const Callback<>& onComplete) {
  // Drawn before the clip starts, because skipIdle and the choice of callback both depend on it.
  const bool trick = tricks_.willDoTrick();
  const Callback<> followUp{
      life_, [this, trick, onComplete] {
        const int draw = random_.upTo(100);
        // After a trick the limit is 30 and the time since the last refusal must allow another.
        // Without one the limit is 60 and the time is not asked.
        if (trick ? draw <= refusesAfterTrick && mayRefuseAgain() : draw <= refusesOtherwise) {
          k_refuse(view_, {.type = 1});
        }
        onComplete();
      }};

  // With a trick the clip gets an empty callback. Otherwise followUp would run twice, first in the
  // middle of the fall.
  const Callback<> afterAction = trick ? Callback<>() : followUp;
  if (kind == ReactionKind::burn) {
    k_burn(view_, {.willDoTrick = trick, .skipIdle = trick, .onComplete = afterAction});
  } else {
    k_dislike(view_, {.skipIdle = trick, .faceWithReturn = !trick, .onComplete = afterAction});
  }

  // The trick breaks in halfway through the clip: with a last frame of 40, at frame 20.
  if (CurAnim* clip = view_.curAnim(); trick && clip) {
    clip->addCustomEvent(clip->lastFrame() / 2,
                         {life_, [this, followUp] { tricks_.charDoTrick(followUp); }});
  }
}

bool Reactions::mayRefuseAgain() const {
  return view_.vars.exprTime.getExprTimeAllows(Expr::refuse);
}

}  // namespace jumblix::kitchen

/*
 * Turns the reactions that a food kind lists for an eater into what the character does. One
 * reaction per state is drawn first; checking a food picks the one for its state, which recent
 * cooking may replace with a burn, and planning makes a visible reaction of it, with different
 * chances for a bite and a look. Blended foods become one drink, judged by how much of its size
 * each reaction takes up. The overload for a live food reads the clock and the Random of its
 * platform.
 */
#include "kitchen/foods/reaction_rules.hpp"

#include <algorithm>
#include <map>

#include "foundation/maths/lists.hpp"
#include "kitchen/food_data.hpp"
#include "platform/core/random.hpp"
#include "platform/time/clock.hpp"

namespace jumblix::kitchen {
namespace {

constexpr double maxDrinkWeight = 50;

// A workout is due after many items, or after fewer that were heavy.
constexpr int maxItems = 28;
constexpr int minItems = 13;
constexpr double maxAddedWeight = 50;

bool isBad(Reaction reaction) {
  return reaction == Reaction::refuse || reaction == Reaction::dislike;
}

/// Raw meat, say: some pieces of it the character will not even try.
bool isUnfitRaw(const FoodTraits& food) {
  // Judged by the worst reaction listed, not the one drawn, so a piece that drew a milder one
  // still counts.
  return food.isRaw() && food.reactions.worstReactRaw == Reaction::refuse;
}

bool isTooHot(Millis sinceCooked, Occasion occasion, Random& random) {
  if (occasion == Occasion::onLook) return sinceCooked < 3500ms && random.upTo(10) <= 6;
  // A bite within 2.5 s gets two chances to burn, because the second test still runs when the
  // first draw fails. From 2.5 s up to 3 s only the second applies.
  return (sinceCooked < 2500ms && random.upTo(5) <= 3) || (sinceCooked < 3000ms && random.oneIn(2));
}

ReactionKind plainKind(Reaction reaction, Occasion occasion, bool steams, Random& random) {
  using enum ReactionKind;
  if (isBad(reaction)) return dislike;
  if (reaction == Reaction::neutral) return neutral;
  if (reaction == Reaction::like) return like;
  // A burn gets this far. A bite shows it, while a look can only blow on the food if it steams.
  if (occasion == Occasion::tasted) return burn;
  return steams ? blow : randChoose(random, {neutral, dislike});
}

ReactionKind kindForBadFood(const FoodTraits& food, Occasion occasion, Random& random) {
  using enum ReactionKind;
  if (occasion == Occasion::tasted) return random.oneIn(isUnfitRaw(food) ? 2 : 4) ? spit : dislike;
  return !isUnfitRaw(food) || random.oneIn(3) ? dislike : none;
}

/// Half of the time, a mere look is kinder than a bite would be.
ReactionKind softened(ReactionKind kind, Occasion occasion, Random& random) {
  using enum ReactionKind;
  if (occasion != Occasion::onLook || kind == none || !random.oneIn(2)) return kind;
  // The draw is between neutral and one other kind. That is like for everything except a dislike,
  // so even a blow can come out as like.
  return randChoose(random, {kind == dislike ? dislike : like, neutral});
}

bool wantsCooking(const FoodTraits& food, ReactionKind kind, Random& random) {
  using enum ReactionKind;
  if (food.kind->balloon.empty() || !food.isRaw()) return false;
  if (isUnfitRaw(food) || kind == spit || kind == dislike) return true;
  // After a neutral bite the hint needs a cooked reaction that can beat the worst raw one. The
  // comparison relies on the order of the Reaction enumerators, as min and max do in
  // drawReactions.
  return kind == neutral && food.reactions.bestReactCooked > food.reactions.worstReactRaw &&
         random.oneIn(2);
}

Reaction blendedReaction(const FoodTraits& food) {
  const Reaction reaction =
      food.isRaw() ? food.reactions.reactBlendedRaw : food.reactions.reactBlendedCooked;
  // A dislike of unfit raw food becomes refuse, which spoils a drink at a smaller share.
  return isBad(reaction) && isUnfitRaw(food) ? Reaction::refuse : reaction;
}

}  // namespace

FoodReactions drawReactions(const FoodKind& kind, CharID eater, Random& random) {
  const ReactionList& cooked = kind.reactCooked.of(eater);
  // The cooked list stands in for a missing raw one. It must not be empty in any case, as the max
  // below needs an element.
  const ReactionList& raw = kind.reactRaw.of(eater).empty() ? cooked : kind.reactRaw.of(eater);
  const ReactionList& blended = kind.reactBlended.of(eater);

  FoodReactions drawn{.reactCooked = random.pick(cooked),
                      .reactRaw = random.pick(raw),
                      .worstReactRaw = std::ranges::min(raw),
                      .bestReactCooked = std::ranges::max(cooked)};
  drawn.reactBlendedCooked = blended.empty() ? drawn.reactCooked : random.pick(blended);
  // One draw from the blended list serves both states; without that list each state keeps its
  // unblended reaction.
  drawn.reactBlendedRaw = blended.empty() ? drawn.reactRaw : drawn.reactBlendedCooked;
  return drawn;
}

Reaction checkFoodAccepted(const FoodTraits& food, std::optional<Millis> sinceCooked,
                           Occasion occasion, Random& random) {
  const Reaction reaction = food.isRaw() ? food.reactions.reactRaw : food.reactions.reactCooked;
  // Refusal comes before heat, so a food that is refused never counts as too hot.
  if (reaction == Reaction::refuse || !sinceCooked) return reaction;
  return isTooHot(*sinceCooked, occasion, random) ? Reaction::burn : reaction;
}

Reaction checkFoodAccepted(const Food& food, Occasion occasion) {
  const Platform& platform = food.node().platform();
  std::optional<Millis> sinceCooked;
  if (food.cooking.steam && food.cooking.stopCookTime) {
    sinceCooked = platform.clock.now() - *food.cooking.stopCookTime;
  }
  return checkFoodAccepted(food, sinceCooked, occasion, platform.random);
}

ReactionPlan planForFood(const FoodTraits& food, bool steams, Reaction reaction, Occasion occasion,
                         Random& random) {
  ReactionPlan plan{.occasion = occasion, .crumbColor = food.cookedColor()};
  // Tested before the bad reactions, so a look at a steaming food may bring a blow even if the
  // character dislikes it.
  if (occasion == Occasion::onLook && steams && random.upTo(5) <= 3) {
    plan.kind = ReactionKind::blow;
  } else if (isBad(reaction)) {
    plan.kind = kindForBadFood(food, occasion, random);
  } else {
    plan.kind = plainKind(reaction, occasion, steams, random);
  }

  plan.shortChew =
      random.oneIn(4) || plan.kind == ReactionKind::burn || (isBad(reaction) && isUnfitRaw(food));
  plan.showBalloon = occasion == Occasion::tasted && wantsCooking(food, plan.kind, random);
  plan.kind = softened(plan.kind, occasion, random);
  return plan;
}

ReactionPlan planForDrink(Reaction reaction, Occasion occasion, Random& random) {
  // Steam is passed as false, so a look at a drink that burns starts as neutral or dislike, never
  // as blow.
  return {softened(plainKind(reaction, occasion, false, random), occasion, random), occasion};
}

Drink handleBlendedFoods(const std::vector<FoodTraits>& foods, Color mixedColor) {
  using enum Reaction;
  Drink drink{.color = mixedColor};
  std::map<Reaction, double> sizeOf;
  for (const FoodTraits& food : foods) {
    drink.size += food.slicedSize;
    drink.weight += getAddedWeight(food.id(), food.slicedSize);
    sizeOf[blendedReaction(food)] += food.slicedSize;
  }
  drink.weight = std::min(drink.weight, maxDrinkWeight);

  // The order sets the priority, and refuse is never the result. Sizes of 1 refused and 3 liked
  // give 0.25, above 0.2, so dislike; 1 disliked and 3 liked stay below 0.3, so like. With no
  // foods every test fails and the drink is neutral.
  if (sizeOf[burn] / drink.size >= 0.2) {
    drink.reactionNum = burn;
  } else if (sizeOf[refuse] / drink.size > 0.2 || sizeOf[dislike] / drink.size > 0.3) {
    drink.reactionNum = dislike;
  } else {
    // Not a share: a good half of one liked food is enough for the largest drink.
    drink.reactionNum = sizeOf[like] > 0.5 ? like : neutral;
  }
  return drink;
}

void Intake::add(double gain) {
  addedWeight_ += gain;
  ++eatenNum_;
}

bool Intake::needsWorkout() const {
  // Both limits are exclusive: the 29th item is enough by itself, and from the 14th on a total
  // gain above 50 is.
  return eatenNum_ > maxItems || (eatenNum_ > minItems && addedWeight_ > maxAddedWeight);
}

}  // namespace jumblix::kitchen

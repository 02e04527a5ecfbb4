/*
 * Checks the rules that turn a food and its eater into a reaction, and a reaction into what the
 * character does. Since many rules draw at random, `expectShares` repeats a draw and compares how
 * often each result came with its expected share. `piece` draws a food's reactions, which
 * `checkFoodAccepted`, `planForFood` and `handleBlendedFoods` then work from.
 */
#include "kitchen/foods/reaction_rules.hpp"

#include <map>

#include <gtest/gtest.h>

#include "platform/core/random.hpp"

namespace jumblix::kitchen {
namespace {

using enum Reaction;
using Kind = ReactionKind;

class ReactionRules : public testing::Test {
protected:
  FoodTraits piece(std::string_view id, CharID eater = CharID::char7) {
    const FoodKind* kind = findFood(id);
    return {.kind = kind, .reactions = drawReactions(*kind, eater, random)};
  }

  // `Value` comes from what `draw` returns; `type_identity_t` keeps the braced map out of
  // deduction, which would fail on it.
  template <class Draw, class Value = std::invoke_result_t<Draw>>
  static void expectShares(Draw draw, const std::map<std::type_identity_t<Value>, double>& shares) {
    constexpr int draws = 4000;
    std::map<Value, double> drawn;
    for (int i = 0; i < draws; ++i) drawn[draw()] += 1.0 / draws;
    // Catches results that nobody expects, however rare, as well as expected ones that never came.
    ASSERT_EQ(drawn.size(), shares.size());
    // With 4000 draws a share of one half has a standard deviation of about 0.008, so 0.03 leaves
    // room for chance but not for a wrong rule.
    for (const auto& [value, share] : shares) EXPECT_NEAR(drawn[value], share, 0.03);
  }

  Random random{1};
};

TEST_F(ReactionRules, EachPieceDrawsFromTheCharactersLists) {
  expectShares([&] { return piece("fish", CharID::char5).reactions.reactRaw; },
               {{refuse, 0.4}, {dislike, 0.6}});
  const FoodReactions fish = piece("fish", CharID::char5).reactions;
  EXPECT_EQ(fish.reactBlendedRaw, like);
  EXPECT_EQ(fish.reactBlendedCooked, like);
  // The worst reaction comes from the whole list: it is `refuse` even for a piece that drew
  // `dislike`.
  EXPECT_EQ(fish.worstReactRaw, refuse);

  // Without a raw list the cooked one serves, with its exceptions.
  EXPECT_EQ(piece("garlic").reactions.worstReactRaw, burn);
  EXPECT_EQ(piece("chili", CharID::char4).reactions.reactRaw, like);

  const FoodReactions broccoli = piece("broccoli").reactions;
  EXPECT_EQ(broccoli.reactBlendedRaw, neutral);
  EXPECT_EQ(broccoli.reactBlendedCooked, like);
}

TEST_F(ReactionRules, AFoodFreshFromTheHeatMayBurn) {
  FoodTraits chicken = piece("chicken");
  // A single frame is enough to count as cooked.
  chicken.cookFrames = 1;
  const auto after = [&](Millis time, Occasion occasion) {
    // `chicken` is captured by reference, so the change to its reactions further down takes
    // effect; `time` and `occasion` are copied because they end with the outer call.
    return [&, time, occasion] { return checkFoodAccepted(chicken, time, occasion, random); };
  };
  expectShares(after(2499ms, Occasion::tasted), {{burn, 0.8}, {like, 0.2}});
  // The risk drops in steps: 0.8 below 2500 ms, 0.5 from there, none at 3000 ms. A look is wary
  // for longer, with 0.6 still at 3499 ms.
  expectShares(after(2500ms, Occasion::tasted), {{burn, 0.5}, {like, 0.5}});
  expectShares(after(3000ms, Occasion::tasted), {{like, 1}});
  expectShares(after(3499ms, Occasion::onLook), {{burn, 0.6}, {like, 0.4}});

  chicken.reactions.reactCooked = refuse;
  // A food that would be refused anyway is refused even straight from the heat.
  expectShares(after(0ms, Occasion::tasted), {{refuse, 1}});
}

TEST_F(ReactionRules, WhatTheCharacterDoes) {
  const auto kindFor = [&](std::string_view id, Reaction reaction, Occasion occasion,
                           bool steams = false) {
    return [=, this] { return planForFood(piece(id), steams, reaction, occasion, random).kind; };
  };
  using enum Occasion;
  expectShares(kindFor("chicken", dislike, tasted), {{Kind::spit, 0.5}, {Kind::dislike, 0.5}});
  expectShares(kindFor("lemon", dislike, tasted), {{Kind::spit, 0.25}, {Kind::dislike, 0.75}});
  expectShares(kindFor("garlic", burn, tasted), {{Kind::burn, 1}});

  // A look never spits or burns, and softens a dislike no further than to neutral.
  expectShares(kindFor("lemon", dislike, onLook), {{Kind::dislike, 0.75}, {Kind::neutral, 0.25}});
  // Two thirds do nothing. The remaining third is split like a dislike, three to one: 1/3 * 0.75 =
  // 0.25 and 1/3 * 0.25 = 1/12.
  expectShares(kindFor("chicken", refuse, onLook),
               {{Kind::none, 2.0 / 3}, {Kind::dislike, 0.25}, {Kind::neutral, 1.0 / 12}});
  expectShares(kindFor("apple", like, onLook, true),
               {{Kind::blow, 0.3}, {Kind::like, 0.45}, {Kind::neutral, 0.25}});
}

TEST_F(ReactionRules, TheHintIsForRawFoodsThatWouldBeBetterCooked) {
  const auto hintFor = [&](std::string_view id, Reaction reaction, int cookFrames = 0) {
    return [=, this] {
      FoodTraits food = piece(id);
      food.cookFrames = cookFrames;
      return planForFood(food, false, reaction, Occasion::tasted, random).showBalloon;
    };
  };
  expectShares(hintFor("chicken", dislike), {{true, 1}});
  // One frame of cooking already silences the hint.
  expectShares(hintFor("chicken", dislike, 1), {{false, 1}});
  expectShares(hintFor("broccoli", neutral), {{true, 0.5}, {false, 0.5}});
  expectShares(hintFor("lemon", dislike), {{false, 1}});
}

TEST_F(ReactionRules, ADrinkTastesOfItsShares) {
  const auto blend = [&](std::initializer_list<std::pair<std::string_view, double>> shares) {
    std::vector<FoodTraits> foods;
    for (const auto& [id, size] : shares) foods.emplace_back(piece(id)).slicedSize = size;
    return handleBlendedFoods(foods, white);
  };
  EXPECT_EQ(blend({{"apple", 1}, {"broccoli", 4}}).reactionNum, like);
  EXPECT_EQ(blend({{"apple", 0.5}, {"broccoli", 1}}).reactionNum, neutral);
  // One fifth of garlic is enough to make the whole drink burn.
  EXPECT_EQ(blend({{"apple", 4}, {"garlic", 1}}).reactionNum, burn);
  // Raw meat spoils a drink sooner than a food that is only disliked.
  EXPECT_EQ(blend({{"apple", 3}, {"onion", 1}}).reactionNum, like);
  EXPECT_EQ(blend({{"apple", 3}, {"chicken", 1}}).reactionNum, dislike);

  const Drink drink = blend({{"apple", 0.5}, {"chocolate", 1}});
  EXPECT_DOUBLE_EQ(drink.size, 1.5);
  // Weights count by size: half of an apple's 0.825 plus a whole chocolate's 8.25.
  EXPECT_DOUBLE_EQ(drink.weight, 0.825 / 2 + 8.25);
  // Nine chocolates would weigh 74.25; a drink stops at 50.
  EXPECT_DOUBLE_EQ(blend({{"chocolate", 9}}).weight, 50);
}

TEST(Intake, TheTwentyNinthItemAsksForAWorkoutHoweverLight) {
  Intake intake;
  // Twenty-five items of 2 and three of 0 make 28 items weighing 50, which is still allowed. The
  // next adds no weight, so it is the count that tips it.
  for (int item = 0; item < 28; ++item) intake.add(item < 25 ? 2 : 0);
  EXPECT_FALSE(intake.needsWorkout());
  intake.add(0);
  EXPECT_TRUE(intake.needsWorkout());
}

}  // namespace
}  // namespace jumblix::kitchen

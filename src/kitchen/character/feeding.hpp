#pragma once

#include "kitchen/foods/reaction_rules.hpp"
#include "kitchen/room_context.hpp"

namespace jumblix {
class FoodData;
class WeightScale;
}  // namespace jumblix

namespace jumblix::kitchen {

class CharHolder;
class Crumbs;
class Reactions;
class TalkBalloon;

/// All that goes into the character's mouth, and the weight that comes of it.
class Feeding final : public Drinker {
public:
  struct Parts {
    CharHolder& character;
    TalkBalloon& balloon;
    Crumbs& crumbs;
    Reactions& reactions;
    WeightScale& scale;
    FoodData& foodData;
  };

  Feeding(const RoomContext& room, const Parts& parts) : room_(room), parts_(parts) {}

  /// For a food that is let go at the mouth. False when the character refuses it.
  bool offer(Food& food);
  /// For a moment, the character will snap up a food that it accepts if that flies past its mouth.
  void watchThrown(Food& food);
  bool needsWorkout() const { return intake_.needsWorkout(); }

  CharView& charObj() const override;
  const Node& glassValidArea() const override;
  bool charCanDrink() const override;
  bool canDoRandomExpr() const override;
  bool willReactOnFillGlass() override;
  void onStartDrink() override;
  void reactToDrink(const DrinkReactionParams& params) override;
  void affectWeightOnConsume(double weightConsumed) override;

private:
  void catchFood(Food& food, Reaction reaction);
  void consumeFood(Food& food, Reaction reaction, bool skipHeadRot);
  void swallow(Food& food, Reaction reaction, bool skipHeadRot);
  void noteGain(double gain);
  void skipClipsHeadRotation(bool skip);

  const RoomContext& room_;
  Parts parts_;
  Intake intake_;
  Lifetime life_;
};

}  // namespace jumblix::kitchen

#pragma once

#include "kitchen/appliances/glass.hpp"
#include "kitchen/foods/food.hpp"

// How the character takes a food or a drink. Nothing here touches the screen.

namespace jumblix {
class Random;
}

namespace jumblix::kitchen {

FoodReactions drawReactions(const FoodKind& kind, CharID eater, Random& random);

enum class Occasion { tasted, onLook };

/// Anything but `refuse` accepts the food. One that has just come off the heat may be too hot.
Reaction checkFoodAccepted(const FoodTraits& food, std::optional<Millis> sinceCooked,
                           Occasion occasion, Random& random);
/// The same for a food as it is now.
Reaction checkFoodAccepted(const Food& food, Occasion occasion);

enum class ReactionKind { like, neutral, dislike, spit, burn, blow, none };

/// What the character will do.
struct ReactionPlan {
  ReactionKind kind = ReactionKind::like;
  Occasion occasion = Occasion::tasted;
  bool shortChew = false;
  bool showBalloon = false;  ///< With a hint that the food wants cooking.
  Color crumbColor = black;
};

ReactionPlan planForFood(const FoodTraits& food, bool steams, Reaction reaction, Occasion occasion,
                         Random& random);
ReactionPlan planForDrink(Reaction reaction, Occasion occasion, Random& random);

/// The drink that blended foods make. Each counts by its size.
Drink handleBlendedFoods(const std::vector<FoodTraits>& foods, Color mixedColor);

/// What the character has had in this visit.
class Intake {
public:
  /// Every food and every sip is one item.
  void add(double gain);
  bool needsWorkout() const;

private:
  double addedWeight_ = 0;
  int eatenNum_ = 0;
};

}  // namespace jumblix::kitchen

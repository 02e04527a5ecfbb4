#pragma once

#include "kitchen/foods/reaction_rules.hpp"
#include "kitchen/room_context.hpp"

namespace jumblix::kitchen {

class CharHolder;
class Crumbs;
class Tricks;

/// Has the character act out what it thinks of a food or a drink.
class Reactions {
public:
  Reactions(const RoomContext& room, CharHolder& character, Crumbs& crumbs, Tricks& tricks);

  void play(const ReactionPlan& plan, const Callback<>& onCompleteReact = {});
  /// It looks at the food for that long, and then reacts to it if it is free to.
  void lookAndReact(Food& food, Millis lookTime);

private:
  void reactToFoodOnLook(Food& food);
  void playOnLook(ReactionKind kind, const Callback<>& onComplete);
  void spit(Color color, const Callback<>& onComplete);
  void playBadReaction(ReactionKind kind, const Callback<>& onComplete);
  bool mayRefuseAgain() const;

  Random& random_;
  CharHolder& character_;
  CharView& view_;
  Crumbs& crumbs_;
  Tricks& tricks_;
  Lifetime life_;
};

}  // namespace jumblix::kitchen

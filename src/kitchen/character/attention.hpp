#pragma once

#include "foundation/maths/random_table.hpp"
#include "kitchen/character/char_holder.hpp"

namespace jumblix::kitchen {

class Glass;
class LooseFoods;
class Reactions;

/// Tells the character's wandering eyes what there is to see.
class Attention {
public:
  struct Parts {
    CharHolder& character;
    Reactions& reactions;
    LooseFoods& looseFoods;
    Glass& glass;
    Group& glassGroup;
  };

  Attention(const RoomContext& room, const Parts& parts);

  /// It may start a look and a reaction of its own instead.
  LookProposal getObjToLookAt();

private:
  /// A food or the glass, or null. What a finger holds comes first.
  Node* pickCandidate();
  bool willReactOnLookFoodDrink();

  const RoomContext& room_;
  Random& random_;
  Parts parts_;
  RandomTable<int> randTableReactOnLookFood_;
  Lifetime life_;
};

}  // namespace jumblix::kitchen

#pragma once

#include "foundation/maths/random_table.hpp"
#include "kitchen/room_context.hpp"

namespace jumblix::kitchen {

class CharHolder;
class FridgeSlide;

/// Where the character has fallen.
enum class Fall { left, right, down };

/// What flies up from behind the counter when the character crashes.
class Dishes {
public:
  Dishes(const RoomContext& room, const CharHolder& character, const FridgeSlide& fridge);

  /// Three of them, in place of any that are still about.
  void throwDishes(Fall direction, Millis delay);

private:
  struct Start {
    double x;
    double drift;  ///< From -1, to the left, to 1.
  };

  Start drawStart(Fall direction);
  void throwOne(Fall direction);

  const RoomContext& room_;
  const CharHolder& character_;
  const FridgeSlide& fridge_;
  RandomTable<int> dishBag_;
  RandomTable<int> sideBag_;
  std::vector<Owned<Node>> thrown_;
  Lifetime round_;
};

}  // namespace jumblix::kitchen

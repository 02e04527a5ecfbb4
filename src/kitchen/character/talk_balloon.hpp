#pragma once

#include "kitchen/character/char_holder.hpp"
#include "kitchen/food_catalogue.hpp"

namespace jumblix::kitchen {

/// The balloon beside the character's head. It shows one icon for a while, and only if it is hidden
/// and no appliance is zoomed.
class TalkBalloon {
public:
  TalkBalloon(const RoomContext& room, CharHolder& character);

  /// It has faded out.
  Callback<> onHidden;

  bool isHidden() const { return state_ == State::hidden; }
  /// One of the food's cooking hints, if it has any.
  void showHintFor(const FoodKind& food);
  void showBike();
  void hide(Millis delay = 0ms);

private:
  enum class State { hidden, shown, hiding };
  struct Icon;

  bool show(const Icon& icon, Millis time);

  const RoomContext& room_;
  CharHolder& character_;
  Owned<Group> group_;
  Handle<Node> icon_;
  Point home_;
  State state_ = State::hidden;
  Task hideTimer_;
  Lifetime life_;
};

}  // namespace jumblix::kitchen

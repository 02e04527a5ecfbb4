#pragma once

#include "platform/display/group.hpp"

namespace jumblix {
class Text;
}

namespace jumblix::dressing {

struct RoomContext;

/// The note on the wall that tells how many stars the current character has won.
class StarPaper {
public:
  explicit StarPaper(RoomContext& room);

  /// At once, with the present tally.
  void inPlace();
  /// The same, but a hand brings it and slaps it on the wall.
  void slideIn();
  /// Blown off by the character that leaves.
  void fly();

private:
  void slapOnWall();

  RoomContext& room_;
  Point rest_;
  double handRestX_;
  Owned<Group> group_;
  Handle<Node> shadow_;
  Handle<Text> tally_;
  Handle<Node> hand_;
  Lifetime life_;
};

}  // namespace jumblix::dressing

#pragma once

#include "kitchen/room_context.hpp"
#include "platform/core/color.hpp"

namespace jumblix::kitchen {

class CharHolder;

/// What flies from the character's mouth while it chews or spits.
class Crumbs {
public:
  Crumbs(const RoomContext& room, const CharHolder& character);

  /// Spread over the length of a chew, and only for as long as that lasts.
  void chew(Color color);
  /// At every picture of the spitting face.
  void spit(Color color);
  void clear();

private:
  struct Spray;

  void createCrumb(const Spray& spray, Color color);

  const RoomContext& room_;
  const CharHolder& character_;
  Owned<Group> crumbsGr_;
  Lifetime pending_;
};

}  // namespace jumblix::kitchen

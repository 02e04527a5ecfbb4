#pragma once

#include "platform/core/callback.hpp"
#include "platform/core/geometry.hpp"

namespace jumblix {
class CharView;
}

namespace jumblix::dressing {

class CharacterMenu;
class StarPaper;
struct RoomContext;

/// The show of a change of character: one flies off on a cloud of steam, and the next slides in.
class CharacterSwitch {
public:
  CharacterSwitch(RoomContext& room, CharacterMenu& menu, StarPaper& paper)
      : room_(room), menu_(menu), paper_(paper) {}

  /// `onGone` is called when both the character and its steam have left.
  void flyOff(CharView& view, Callback<> onGone);
  void slideIn(CharView& view, Callback<> onArrival);

private:
  void blowSteam(Point feet);
  void onLeft();

  RoomContext& room_;
  CharacterMenu& menu_;
  StarPaper& paper_;
  int stillLeaving_ = 0;
  Callback<> onGone_;
  Lifetime life_;
};

}  // namespace jumblix::dressing

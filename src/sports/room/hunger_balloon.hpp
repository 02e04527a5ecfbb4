#pragma once

#include "platform/display/group.hpp"

namespace jumblix {
class CharView;
class SheetInfo;
struct HungryPopUp;
}  // namespace jumblix

namespace jumblix::sports {

/// The talk balloon with something to eat in it, which hangs by a hungry character's head.
class HungerBalloon {
public:
  HungerBalloon(Group& room, const SheetInfo& sheet);

  /// It hides by itself, and then calls `onDone`. While it shows, this renews its entrance but not
  /// its time.
  void show(CharView& view, const HungryPopUp& placement, const Callback<>& onDone);
  void hide(Callback<> onDone = {});

private:
  void sway();
  void follow(CharView& view, const HungryPopUp& placement, const Callback<>& onDone);

  Owned<Group> group_;
  Handle<Group> inner_;
  Handle<Node> foodIcon_;
  double initSc_ = 1;
  Task followTimer_;
  Lifetime life_;
};

}  // namespace jumblix::sports

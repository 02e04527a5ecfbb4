#pragma once

#include "platform/display/group.hpp"
#include "sports/sport_catalogue.hpp"

namespace jumblix {
class HelpHand;
struct HelpParams;
}  // namespace jumblix

namespace jumblix::sports {

RepPosition getOppositeDir(RepPosition dir);

/// The help hand's swipes in a gym exercise, around one point of its group.
class SwipeHints {
public:
  SwipeHints(HelpHand& hand, Group& group, Point centre)
      : hand_(hand), group_(group), centre_(centre) {}

  /// One swipe of the demonstration: from the point, or from where the last one has come to.
  void demonstrate(RepPosition dir, bool first, Callback<> onBegin);
  /// For a child who has stopped: the next swipe through the point, and the way back.
  void remind(RepPosition dir, const Callback<>& onEnd);
  void stop();

private:
  HelpParams swipe(Point from, RepPosition dir) const;

  HelpHand& hand_;
  Handle<Group> group_;
  Point centre_;
  Lifetime life_;
};

}  // namespace jumblix::sports

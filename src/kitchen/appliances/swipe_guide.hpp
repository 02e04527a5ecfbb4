#pragma once

#include "kitchen/appliances/slicing/rings.hpp"
#include "platform/display/group.hpp"

namespace jumblix::kitchen {

/// The dashed line of a cut, and the hand that shows the child how to draw one.
class SwipeGuide {
public:
  /// `onSwing` is called as the hand sets off.
  SwipeGuide(Group& board, Callback<> onSwing);

  /// In place of the last one, on top of all else. One without length does not show.
  void drawSwipeLine(const Swipe& swipe);
  void removeLine() { line_.remove(); }

  void startHand();
  void stopHand();

private:
  void swingHand();

  Handle<Group> board_;
  Callback<> onSwing_;
  Handle<Node> hand_;
  Handle<Node> line_;
  Lifetime demo_;
};

}  // namespace jumblix::kitchen

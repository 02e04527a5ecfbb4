#pragma once

#include <array>
#include <optional>
#include <variant>
#include <vector>

#include "foundation/touch/drag.hpp"

namespace jumblix {

/// What is left out of the range is taken from the screen and from the node's size.
struct ScrollParams {
  Axis axis = Axis::x;
  std::optional<double> max;           ///< Where the node stands when it shows its beginning.
  std::optional<double> viewableArea;  ///< The length of the window.
  std::optional<double> size;          ///< The length of the content.
  std::optional<double> min;           ///< Where it stands when it shows its end.
  double addToMin = 0;
  double scrollSpeed = 20;  ///< A fling goes this many times as far as the last move.
  Handle<Node> topArrow;    ///< Scrolls towards the start while it is held.
  Handle<Node> botArrow;
  bool skipStageFocus = false;
  bool skipListener = false;  ///< The touch handlers wait for addTouchListener.

  Callback<void(Point)> onPageTouchBeganCustom;
  Callback<void(Point)> onPageTouchMovedCustom;
  Callback<void(std::optional<Point>)> onPageTouchEndCustom;  ///< No point from an arrow.
  Callback<void(const TouchEvent&)> onArrowTouchBeganCustom;
  Callback<void(const TapEvent&)> onArrowTapCustom;
  /// A turn of the mouse wheel over it, which scrolls it as a short fling would.
  Callback<void(Point)> onWheelCustom;
};

enum class ScrollEnd { start, end };

struct GoToParams {
  /// A number is a place within the content, which is brought to the start of the window.
  std::variant<ScrollEnd, double> pos;
  bool absolutePos = false;  ///< The number is the node's own coordinate instead.
  bool instant = false;
  Millis del = 0ms;
};

/// Makes its node a list that is dragged along one axis and glides on, in Slot::move, and that the
/// mouse wheel scrolls by an item, or by `wheelStep` where it has no bookmarks. It clips nothing.
/// It goes with the node, so ask `node.attached<Scrollable>()` in place of keeping it.
class Scrollable : public Attachment {
public:
  Scrollable(Node& node, ScrollParams params);

  /// The places of the items within the content, in increasing order.
  std::vector<double> bookmarks;
  bool stopAtBookmarks = false;

  /// Shows and hides the arrows at once, by where it will arrive.
  void goTo(const GoToParams& params);
  /// Goes on with a touch that began on another node, as a drag.
  void takeFocus(const TouchEvent& event);
  /// The node's touch handler. It claims nothing.
  void touch(const TouchEvent& event);

  static constexpr double wheelStep = 200;

private:
  struct Arrow {
    Handle<Node> node;
    int dir;
    std::optional<FingerID> finger;
  };

  double& position() const { return along(params_.axis, node_); }
  double targetOf(const GoToParams& params) const;
  double bookmarkFor(double target) const;

  void touchBegan(Point finger);
  void touchMoved(Point finger);
  void touchEnd(std::optional<Point> finger);
  bool turnWheel(const WheelEvent& event);

  void listenTo(Arrow& arrow);
  bool touchArrow(Arrow& arrow, const TouchEvent& event);
  void pressArrow(Arrow& arrow, const TouchEvent& event);
  void stopArrows();
  void release() override { life_.end(); }

  Node& node_;
  Draggable& drag_;
  ScrollParams params_;
  double start_;
  double end_;
  double target_;  ///< Of the last goTo.
  std::array<Arrow, 2> arrows_;
  double recordedMove_ = 0;
  std::optional<double> touchStartPoint_;
  Lifetime life_;
};

/// The node has its content already. It is put at the start.
Scrollable& makeScrollable(Node& node, ScrollParams params = {});

}  // namespace jumblix

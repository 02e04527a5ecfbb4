#pragma once

#include <optional>

#include "platform/display/node.hpp"
#include "platform/time/easing.hpp"

// The bounce with which a button answers a finger: it grows while it is held, and springs back.
// All of it runs in Slot::scale. What the button does is up to its tap handler.
namespace jumblix {

struct FeedbackParams {
  std::optional<Handle<Node>> animObj;  ///< What is scaled, when that is not the touched node.
  double sc = 1.2;
  double normalSc = 1;
  std::optional<Millis> dur;     ///< Else 1000 ms.
  std::optional<Ease> ease;      ///< Else outElastic.
  std::optional<Millis> durEnd;  ///< Of the release, in place of `dur`.
  std::optional<Ease> easeEnd;
  bool instant = false;
  /// The press plays the whole bounce, and the release does nothing.
  bool pressReleaseTogether = false;
  Callback<bool()> beganCondition;
  Callback<> addCustomPress;
  Callback<> addCustomRelease;

  // For addTouchFeedback only.
  bool disableTouchesBelow = false;
  bool skipListener = false;  ///< The handler waits for addTouchListener.
};

/// Gives the node a touch handler that presses and releases.
void addTouchFeedback(Node& node, FeedbackParams params = {});

/// Takes the focus, so that the release arrives even when the finger has slid off.
void touchFeedbackPress(Node& node, const TouchEvent& event, const FeedbackParams& params = {});
/// A press that no finger made.
void touchFeedbackPress(Node& node, const FeedbackParams& params);
/// Does nothing unless a press came before it.
void touchFeedbackRelease(Node& node, const TouchEvent& event, const FeedbackParams& params = {});

/// Whether the node is between a press and its release.
bool touchFeedbackOn(const Node& node);

}  // namespace jumblix

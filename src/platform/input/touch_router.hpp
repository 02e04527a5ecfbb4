#pragma once

#include <map>
#include <optional>
#include <vector>

#include "platform/core/handle.hpp"
#include "platform/input/touch.hpp"

namespace jumblix {

class Clock;
class Stage;

/// Takes touches and wheel turns from the window or the scripted player and delivers them, at the
/// start of the next frame, as touch, tap and wheel events. Game code asks for the focus through
/// Node.
class TouchRouter {
public:
  /// A press that never strays this far from its start is also a tap.
  static constexpr double tapRadius = 20;

  TouchRouter(const Clock& clock, Stage& stage) : clock_(clock), stage_(stage) {}

  /// `time` is the game time of the touch itself; without it, that of the frame that delivers it.
  void post(TouchPhase phase, FingerID finger, Point position, std::optional<Millis> time = {});
  /// Goes front to back, and from child to parent, until claimed, as a tap does.
  void postWheel(Point position, double notches);
  /// Cancels every finger that is down.
  void cancelAll();
  void deliver();

  void setFocus(FingerID finger, Node& node);
  void releaseFocus(const Node& node, std::optional<FingerID> finger);
  bool hasFocus(const Node& node, std::optional<FingerID> finger) const;

private:
  struct Posted {
    TouchPhase phase;
    FingerID finger;
    Point position;
    std::optional<Millis> time;
  };
  struct Finger {
    Point start;
    Point position;
    Handle<Node> focus;
    std::vector<Handle<Node>> pressed;  ///< All that was under the press; emptied when it strays.
    std::optional<Handle<Node>> firstTapListener;
  };

  void deliver(const Posted& posted);
  void press(const Posted& posted);
  void release(const Posted& posted);
  void sendTouch(const Posted& posted, const Finger& finger);
  void sendTap(const Finger& finger);
  void sendWheel(WheelEvent event);

  const Clock& clock_;
  Stage& stage_;
  std::vector<Posted> posted_;
  std::vector<WheelEvent> wheels_;
  std::map<FingerID, Finger> fingers_;
};

}  // namespace jumblix

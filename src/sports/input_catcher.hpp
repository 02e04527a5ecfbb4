#pragma once

#include <optional>

#include "platform/core/callback.hpp"
#include "platform/display/group.hpp"
#include "sports/sport_catalogue.hpp"

namespace jumblix {
struct Services;
}

namespace jumblix::sports {

/// Turns touches anywhere on the screen into the one kind of input that a sport understands. It
/// swallows nothing, and while it is off it remembers nothing.
class InputCatcher {
public:
  InputCatcher(const Services& services, const SportRecord& sport, Group& parent);

  /// For taps and upward flicks.
  void setReceiver(Callback<> receiver) { onPush_ = std::move(receiver); }
  /// For following swipes: it is told the direction of every step.
  void setSwipeReceiver(Callback<void(RepPosition dir)> receiver) { onStep_ = std::move(receiver); }
  void setActive(bool active) { active_ = active; }

private:
  void flick(const TouchEvent& event);
  void follow(const TouchEvent& event, bool horizontal);

  Owned<Group> group_;
  Callback<> onPush_;
  Callback<void(RepPosition)> onStep_;
  bool active_ = false;
  std::optional<double> start_;  // Along the axis of the swipe; all fingers share it.
  Millis startTime_{};
  bool fired_ = false;
  Lifetime life_;
};

}  // namespace jumblix::sports

#pragma once

#include <vector>

#include "platform/display/node.hpp"
#include "platform/time/easing.hpp"

namespace jumblix::kitchen {

/// What one node does in each cycle of a hover, and how it comes to rest afterwards.
struct Dancer {
  Handle<Node> node;
  double lift = 0;  ///< It hops so high,
  double tilt = 0;  ///< and either tips so far and back
  double rock = 0;  ///< or rocks so far to both sides, less and less.
  Ease turnBack = Ease::outQuad;
  Ease moveBack = Ease::outQuad;
  Millis restTime = 100ms;
  double normalY = node->y;
};

struct HoverParams {
  std::vector<Dancer> dancers;  ///< The first must hop: its landing ends a cycle.
  Millis fallTime = 600ms;
  Millis pause = 50ms;  ///< Between cycles.
  Callback<> onCycle;
};

/// The dance with which an appliance invites a food that is held over it.
class Hover {
public:
  explicit Hover(HoverParams params) : params_(std::move(params)) {}

  /// Unless it runs already. `onAnimateLoop` is called before every cycle, and may stop it.
  void start(Callback<> onAnimateLoop);
  void stop();

private:
  void cycle(Millis delay);
  void dance(const Dancer& dancer, Millis delay, Callback<> onLanding);

  HoverParams params_;
  Callback<> onAnimateLoop_;
  bool running_ = false;
  Lifetime life_;
};

}  // namespace jumblix::kitchen

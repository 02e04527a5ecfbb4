#pragma once

#include "platform/core/callback.hpp"
#include "platform/core/time.hpp"
#include "platform/platform.hpp"

namespace jumblix {

class Settings;

/// Asks whether the network is there, before the game reaches for anything outside it.
class NetworkProbe {
public:
  NetworkProbe(Network& network, const Settings& settings)
      : network_(network), settings_(settings) {}

  /// The whole game stands still until the answer or the time-out.
  bool testConnection(Millis timeout = 2s) const;

  /// Answers in a later frame. An earlier question that is still open gets no answer.
  void testIsReachable(const Callback<void(bool reachable)>& func);
  void stopTestIsReachable() { question_.cancel(); }

  /// Whichever of the two the platform can rely on. So Android answers inside the call.
  void checkConnection(const Callback<void(bool reachable)>& func);

private:
  Network& network_;
  const Settings& settings_;
  Task question_;
};

}  // namespace jumblix

/*
 * Asks the network in one of two ways, by a blocking connection or by a question whose answer
 * comes through a callback.
 */
#include "foundation/network_probe.hpp"

#include "foundation/settings.hpp"
#include "platform/net/network.hpp"

namespace jumblix {

bool NetworkProbe::testConnection(Millis timeout) const {
  return network_.canConnect(settings_.probeHost, timeout);
}

void NetworkProbe::testIsReachable(const Callback<void(bool)>& func) {
  // The task is kept in question_, where stopTestIsReachable can cancel it.
  question_.replaceWith(network_.checkReachable(settings_.reachabilityHost, func));
}

void NetworkProbe::checkConnection(const Callback<void(bool)>& func) {
  // Here func runs before the call returns, so whatever it uses must be ready beforehand.
  if (settings_.onAndroid()) return func(testConnection());
  testIsReachable(func);
}

}  // namespace jumblix

#pragma once

#include "bench/meter.hpp"
#include "play/gym_test.hpp"
#include "play/kitchen_test.hpp"

namespace jumblix::bench {

/// The gestures of a kind of scenario, outside a test, on a game whose frames are metered.
template <class Scenario>
class Child : public Scenario {
protected:
  /// As far as the home screen. A context of that size must be current.
  void start(const Progress& progress, PixelSize pixels = fullSize) {
    meter.reset();
    this->options.profile.pixels = pixels;
    this->prepare(progress);
    this->launchToHome();
    meter.emplace(*this->game);
  }

  std::optional<Meter> meter;

private:
  void TestBody() override {}
};

}  // namespace jumblix::bench

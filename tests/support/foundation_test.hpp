#pragma once

#include "foundation/foundation.hpp"
#include "support/platform_test.hpp"

namespace jumblix {

/// A test platform with the game's services on it, the sounds ready to play.
class TestFoundation : public TestPlatform {
public:
  explicit TestFoundation(const Configure& configure = {}, BuildConstants build = {})
      : TestPlatform(configure), foundation(platform, build) {
    services.sounds.initSounds();
  }

  Foundation foundation;
  const Services& services = foundation.services();
};

class FoundationTest : public testing::Test, public TestFoundation {
public:
  using TestFoundation::TestFoundation;
};

}  // namespace jumblix

#pragma once

#include <gtest/gtest.h>

#include "platform/display/stage.hpp"
#include "platform/host/driver.hpp"

namespace jumblix {

/// A platform on the stepped clock, offline, with the game's resources and no saved files.
class TestPlatform : public Driver {
public:
  using Configure = std::function<void(RuntimeOptions&)>;

  explicit TestPlatform(const Configure& configure = {});

  Group& root = platform.stage.root();
  /// Owns the callbacks of a test.
  Lifetime life;
};

class PlatformTest : public testing::Test, public TestPlatform {
public:
  using TestPlatform::TestPlatform;
};

}  // namespace jumblix

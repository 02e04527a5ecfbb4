#pragma once

#include <string>

#include "support/platform_test.hpp"

namespace jumblix {

/// A resource folder that starts empty, for tests that make their own small files.
class OwnResources {
public:
  void writeResource(const std::string& name, std::string_view bytes) const;
  /// Has ffmpeg make a sound or a video of the arguments, which are a piece of a shell command.
  void encodeResource(const std::string& name, const std::string& arguments) const;

  /// Has a platform use this folder, draw small pictures, and reach the loopback address.
  TestPlatform::Configure useOwnResources() const;

protected:
  TemporaryFolder resources;
};

class OwnResourcesTest : public OwnResources, public PlatformTest {
public:
  /// One pixel of a captured picture is this many units.
  static constexpr int unitsPerPixel = 8;

  OwnResourcesTest() : PlatformTest(useOwnResources()) {}
};

}  // namespace jumblix

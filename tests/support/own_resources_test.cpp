/*
 * Fills a test's own resource folder, with given bytes or through ffmpeg, and points a platform's
 * options at it.
 */
#include "support/own_resources_test.hpp"

#include <cstdlib>
#include <fstream>

namespace jumblix {

void OwnResources::writeResource(const std::string& name, std::string_view bytes) const {
  std::ofstream(resources.path() + '/' + name, std::ios::binary) << bytes;
}

void OwnResources::encodeResource(const std::string& name, const std::string& arguments) const {
  const std::string command =
      "ffmpeg -nostdin -loglevel error " + arguments + " '" + resources.path() + '/' + name + "'";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

TestPlatform::Configure OwnResources::useOwnResources() const {
  // Holds `this`, so the object must outlive the function.
  return [this](RuntimeOptions& options) {
    constexpr int scale = OwnResourcesTest::unitsPerPixel;
    options.profile.folders.resources = resources.path();
    // At 8 units to a pixel this is 256 by 192.
    options.profile.pixels = {2048 / scale, 1536 / scale};
    options.profile.offline = false;
  };
}

}  // namespace jumblix

/*
 * Starts a driver on headless options, which the test's function, if there is one, has changed
 * first.
 */
#include "support/platform_test.hpp"

namespace jumblix {
namespace {

RuntimeOptions configured(const TestPlatform::Configure& configure) {
  RuntimeOptions options = headlessOptions();
  if (configure) configure(options);
  return options;
}

}  // namespace

TestPlatform::TestPlatform(const Configure& configure) : Driver(configured(configure)) {}

}  // namespace jumblix

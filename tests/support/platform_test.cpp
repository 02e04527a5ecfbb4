#include "support/platform_test.hpp"

#include "platform/input/touch_router.hpp"

namespace jumblix {
namespace {

RuntimeOptions optionsFor(const TemporaryFolder& documents,
                          const TestPlatform::Configure& configure) {
  RuntimeOptions options;
  options.profile.folders = {Folders::standard().resources, documents.path()};
  options.profile.offline = true;
  if (configure) configure(options);
  return options;
}

}  // namespace

TestPlatform::TestPlatform(const Configure& configure)
    : runtime(optionsFor(documents, configure)) {}

void TestPlatform::step(int frames) {
  for (int i = 0; i < frames; ++i) runtime.step();
}

void TestPlatform::wait(Millis time) {
  step(static_cast<int>(std::ceil(time / frameTime - 1e-6)));
}

void TestPlatform::send(TouchPhase phase, Point at, FingerID finger) {
  platform.touches.post(phase, finger, at);
  step();
}

void TestPlatform::tap(Point at) {
  down(at);
  up(at);
}

void TestPlatform::drag(Point from, Point to, int frames) {
  down(from);
  for (int i = 1; i <= frames; ++i) move(from + (to - from) * i / frames);
  up(to);
}

std::vector<std::string> TestPlatform::journaled(Journal::Type type) {
  for (Journal::Entry& entry : platform.journal.take()) entries_.push_back(std::move(entry));
  std::vector<std::string> found;
  for (const Journal::Entry& entry : entries_) {
    if (entry.type == type) found.push_back(entry.what);
  }
  return found;
}

}  // namespace jumblix

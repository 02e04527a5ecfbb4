#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/journal.hpp"
#include "platform/display/stage.hpp"
#include "platform/runtime.hpp"

namespace jumblix {

/// A platform on the stepped clock, offline, with the game's resources and no saved files.
class TestPlatform {
public:
  using Configure = std::function<void(RuntimeOptions&)>;

  explicit TestPlatform(const Configure& configure = {});

  void step(int frames = 1);
  /// As many frames as it takes for that time to pass.
  void wait(Millis time);

  /// Each runs the frame that delivers the touch.
  void down(Point at, FingerID finger = 1) { send(TouchPhase::began, at, finger); }
  void move(Point to, FingerID finger = 1) { send(TouchPhase::moved, to, finger); }
  void up(Point at, FingerID finger = 1) { send(TouchPhase::ended, at, finger); }
  void cancel(Point at, FingerID finger = 1) { send(TouchPhase::cancelled, at, finger); }
  void tap(Point at);
  /// Presses, moves in equal steps, and lifts.
  void drag(Point from, Point to, int frames = 10);

  /// All journal entries of that type so far.
  std::vector<std::string> journaled(Journal::Type type);

  TemporaryFolder documents;
  Runtime runtime;
  const Platform& platform = runtime.platform();
  Group& root = platform.stage.root();
  /// Owns the callbacks of a test.
  Lifetime life;

private:
  void send(TouchPhase phase, Point at, FingerID finger);

  std::vector<Journal::Entry> entries_;
};

class PlatformTest : public testing::Test, public TestPlatform {
public:
  using TestPlatform::TestPlatform;
};

}  // namespace jumblix

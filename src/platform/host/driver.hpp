#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/journal.hpp"
#include "platform/input/touch.hpp"
#include "platform/runtime.hpp"

namespace jumblix {

struct Bitmap;

/// A platform without window or sound device, whose clock moves only when told.
class Driver {
public:
  /// Without a documents folder it gets an empty one of its own.
  explicit Driver(RuntimeOptions options);
  ~Driver();

  void step(int frames = 1);
  /// As many frames as it takes for that time to pass.
  void wait(Millis time);

  // Each of these runs the frame that delivers the touch.
  void down(Point at, FingerID finger = 1) { send(TouchPhase::began, at, finger); }
  void move(Point to, FingerID finger = 1) { send(TouchPhase::moved, to, finger); }
  void up(Point at, FingerID finger = 1) { send(TouchPhase::ended, at, finger); }
  void cancel(Point at, FingerID finger = 1) { send(TouchPhase::cancelled, at, finger); }
  void tap(Point at);
  /// Presses, moves in equal steps, and lifts.
  void drag(Point from, Point to, int frames = 10);
  /// Turns the mouse wheel over a point, away from the user for positive notches, and runs the
  /// frame that delivers it.
  void wheel(Point at, double notches);
  /// Presses and releases the profile's back key, for the next frame.
  void postBackKey();

  /// Every entry so far.
  const std::vector<Journal::Entry>& journal();
  std::vector<std::string> journaled(Journal::Type type);

  /// Draws the present frame.
  Bitmap capture();

private:
  TemporaryFolder ownDocuments_;

public:
  Runtime runtime;
  const Platform& platform = runtime.platform();
  /// What `step` does for each frame. Replace it to time or draw every frame of a gesture.
  std::function<void()> runFrame = [this] { runtime.step(); };

private:
  struct Camera;

  void send(TouchPhase phase, Point at, FingerID finger);

  std::vector<Journal::Entry> journal_;
  std::unique_ptr<Camera> camera_;
};

/// The game's own resources, 2048x1536, American English, seed 1, offline.
RuntimeOptions headlessOptions();

}  // namespace jumblix

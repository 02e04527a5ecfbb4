#pragma once

#include <cstdint>
#include <memory>

#include "platform/audio/audio.hpp"
#include "platform/device/device.hpp"
#include "platform/outside/workers.hpp"
#include "platform/platform.hpp"
#include "platform/time/clock.hpp"

namespace jumblix {

/// The defaults suit tests and tools: a fixed date and seed, no sound device, nothing opened.
struct RuntimeOptions {
  DeviceProfile profile;
  ContentConfig content;
  std::uint64_t seed = 1;
  /// Without one: a fixed date plus the seed in seconds, following game time.
  Clock::WallClock wallClock;
  Audio::Output audio = Audio::Output::none;
  Device::AddressOpener addressOpener;
  bool keepJournal = true;
  WorkerOptions workers;
  /// Makes a frame wait for the requests, the background jobs and the workers' jobs that are under
  /// way, so that runs repeat exactly.
  bool waitForRequests = true;
};

/// Owns the platform's services and runs their frames. It knows nothing of real time or of a
/// window: a host posts input to it, steps it, and has the stage drawn when it likes.
class Runtime {
public:
  explicit Runtime(RuntimeOptions options);
  ~Runtime();

  const Platform& platform() const;

  /// Delivered in the next frame.
  void postKey(KeyEvent event);
  /// One frame, unless suspended or ended.
  void step();

  /// Each raises its app event, when it changes anything.
  void start();
  void suspend();
  void resume();
  void exit();
  bool suspended() const { return state_ == State::suspended; }
  /// As the options had it; off, frames go on while requests and jobs are under way, as in a
  /// window.
  void waitForRequests(bool wait) { waitForRequests_ = wait; }
  bool ended() const { return state_ == State::ended; }

private:
  enum class State { running, suspended, ended };
  struct Services;

  void deliverKeys();

  bool waitForRequests_;
  std::unique_ptr<Services> services_;
  std::vector<KeyEvent> keys_;
  State state_ = State::running;
};

}  // namespace jumblix

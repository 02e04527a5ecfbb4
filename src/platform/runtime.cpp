/*
 * Builds the services of the platform and runs them frame by frame. Within a step the clock moves
 * first, then input and finished outside work are handed on, then timers, tweens, listeners and
 * physics run, and the stage is flushed when all of them have had their say. Suspending is
 * possible only while running and resuming only while suspended; once ended, the runtime stays so.
 */
#include "platform/runtime.hpp"

#include "platform/core/background.hpp"
#include "platform/core/journal.hpp"
#include "platform/core/random.hpp"
#include "platform/device/alert.hpp"
#include "platform/display/stage.hpp"
#include "platform/display/text.hpp"
#include "platform/display/textures.hpp"
#include "platform/files/files.hpp"
#include "platform/input/touch_router.hpp"
#include "platform/net/network.hpp"
#include "platform/physics/physics.hpp"
#include "platform/scenes/scenes.hpp"
#include "platform/time/timers.hpp"
#include "platform/time/tweens.hpp"

namespace jumblix {
namespace {

// Follows game time alone, so equal seeds see equal dates. The remainder keeps the start within
// about 32 years of the epoch, and parts of a second are dropped: 1999 ms count as 1.
Clock::WallClock steppedWallClock(std::uint64_t seed) {
  constexpr std::int64_t epoch = 1'767'261'600;  // 1 January 2026, 10:00 UTC.
  const std::int64_t start = epoch + static_cast<std::int64_t>(seed % 1'000'000'000);
  return [start](Millis now) { return start + static_cast<std::int64_t>(now / 1s); };
}

}  // namespace

// Members are built in the order of their declaration and taken down in reverse, so moving a line
// here changes what is alive when.
struct Runtime::Services {
  explicit Services(RuntimeOptions& options)
      : clock(options.wallClock ? options.wallClock : steppedWallClock(options.seed)),
        random(options.seed),
        journal(clock, options.keepJournal),
        device(options.profile, options.content, journal, options.addressOpener),
        files(options.profile.folders, journal),
        audio(platform, options.audio),
        workers(platform, std::move(options.workers)) {}

  // Nodes use the other services while they are taken down, so they go while all still stand.
  ~Services() {
    scenes.removeAll();
    stage.clear();
  }

  // Made first, from members that are not constructed yet. A service may keep the platform in its
  // constructor, but must not use a service declared after itself there.
  Platform platform{clock, random, journal, device, files, timers,  tweens,  frames,     textures,
                    fonts, stage,  touches, scenes, audio, physics, network, background, workers};
  Clock clock;
  Random random;
  Journal journal;
  Device device;
  Files files;
  FrameEvents frames;
  Textures textures{platform};
  Fonts fonts{platform};
  Stage stage{platform};
  Audio audio;
  Physics physics{platform};
  Timers timers{clock};
  Tweens tweens{clock};
  TouchRouter touches{clock, stage};
  Scenes scenes{platform};
  Workers workers;  // Before what hands it jobs, so that it outlives them.
  Network network{platform};
  Background background;  // Last, so that it stops first, before what its jobs answer.
};

Runtime::Runtime(RuntimeOptions options)
    : waitForRequests_(options.waitForRequests), services_(std::make_unique<Services>(options)) {}

// Defined here because Services is complete only in this file.
Runtime::~Runtime() = default;

const Platform& Runtime::platform() const {
  return services_->platform;
}

void Runtime::postKey(KeyEvent event) {
  keys_.push_back(event);
}

void Runtime::deliverKeys() {
  // The list is emptied before the loop, so a key posted by a handler waits for the next frame.
  for (const KeyEvent& event : std::exchange(keys_, {})) {
    if (!keyTakenByAlert(services_->platform, event)) services_->device.keys.emit(event);
  }
}

// The clock goes first, so that the whole frame sees one time.
void Runtime::step() {
  if (state_ != State::running) return;
  Services& s = *services_;
  s.clock.advance();
  s.touches.deliver();
  deliverKeys();
  s.audio.update();
  s.network.update(waitForRequests_);
  s.workers.update(waitForRequests_);
  s.background.update(waitForRequests_);
  s.timers.fire();
  s.tweens.advance();
  s.stage.animations().dispatch();
  s.frames.dispatch();
  s.physics.step();
  s.stage.flush();
  // Asked last, so that a frame in which the exit was requested is still completed.
  if (s.device.exitRequested()) exit();
}

// Leaves the state alone: it is running from construction on.
void Runtime::start() {
  services_->device.appEvents.emit(AppEvent::start);
}

void Runtime::suspend() {
  if (state_ != State::running) return;
  // Set before the event goes out, so that a listener calling suspend again changes nothing.
  state_ = State::suspended;
  services_->touches.cancelAll();
  services_->audio.setSuspended(true);
  services_->device.appEvents.emit(AppEvent::suspend);
  services_->files.retry();  // The system may end a suspended game without a word.
}

void Runtime::resume() {
  if (state_ != State::suspended) return;
  state_ = State::running;
  services_->audio.setSuspended(false);
  services_->device.appEvents.emit(AppEvent::resume);
}

void Runtime::exit() {
  // Lets the exit run once, even if a listener of its event asks for it again. It works from the
  // suspended state too.
  if (std::exchange(state_, State::ended) == State::ended) return;
  services_->device.appEvents.emit(AppEvent::exit);
  services_->scenes.removeAll();
  services_->stage.flush();
  services_->workers.endAll();
  // After the listeners and the scenes, which may still have written something.
  services_->files.retry();
}

}  // namespace jumblix

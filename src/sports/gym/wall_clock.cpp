/*
 * Turns two hands to the device's local time, once on construction, then every 30 seconds and
 * whenever the app resumes.
 */
#include "sports/gym/wall_clock.hpp"

#include "platform/device/device.hpp"
#include "platform/time/clock.hpp"
#include "platform/time/timers.hpp"

namespace jumblix::sports {

WallClock::WallClock(Node& hourHand, Node& minuteHand)
    : hourHand_(hourHand), minuteHand_(minuteHand) {
  const Platform& platform = hourHand.platform();
  platform.timers.every(30s, life_, [this] { draw(); });
  // Redraws at once, since the next tick may be up to 30 seconds away.
  platform.device.appEvents.connect(life_, [this](AppEvent event) {
    if (event == AppEvent::resume) draw();
  });
  draw();
}

void WallClock::draw() {
  const TimeOfDay now = hourHand_->platform().clock.localTime();
  minuteHand_->rotation = 6 * now.minute;
  // The hour hand creeps half a degree a minute: 15:30 gives 90 + 15 = 105 degrees.
  hourHand_->rotation = 30 * (now.hour % 12) + 0.5 * now.minute;
}

}  // namespace jumblix::sports

#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "platform/core/time.hpp"

namespace jumblix {

struct TimeOfDay {
  int hour = 0;
  int minute = 0;
  int second = 0;
};

/// Game time. It moves only from one frame to the next, so it stands still while suspended.
class Clock {
public:
  /// Answers the seconds since 1970, given the game time.
  using WallClock = std::function<std::int64_t(Millis)>;

  explicit Clock(WallClock wallClock) : wallClock_(std::move(wallClock)) {}

  std::int64_t frame() const { return frame_; }
  Millis now() const { return Millis{static_cast<double>(frame_) * 1000 / framesPerSecond}; }

  std::int64_t unixTime() const { return wallClock_(now()); }
  TimeOfDay localTime() const;

  void advance() { ++frame_; }

private:
  WallClock wallClock_;
  std::int64_t frame_ = 0;
};

}  // namespace jumblix

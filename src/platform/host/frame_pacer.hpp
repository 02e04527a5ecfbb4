#pragma once

#include <algorithm>

#include "platform/core/time.hpp"

namespace jumblix {

/// Turns real time into thirty frames a second, however long drawing takes.
class FramePacer {
public:
  /// A longer stall (a stopped process, a sleeping machine) is a pause, and is not made up for.
  static constexpr int maxCatchUp = framesPerSecond;

  explicit FramePacer(Millis now) : lastFrame_(now) {}

  Millis untilNextFrame(Millis now) const { return frameTime - sinceLastFrame(now); }
  /// Whether a short piece of work would be done before the next frame is due.
  bool hasTimeToSpare(Millis now) const { return untilNextFrame(now) > 5ms; }
  /// At most the time of one frame.
  Millis sinceLastFrame(Millis now) const {
    return std::clamp(now - lastFrame_, Millis{0}, frameTime);
  }

  int takeDueFrames(Millis now) {
    const double due = (now - lastFrame_) / frameTime + 1e-6;
    if (due > maxCatchUp) {
      lastFrame_ = now;
      return 1;
    }
    const int frames = static_cast<int>(due);
    lastFrame_ += frames * frameTime;
    return frames;
  }

private:
  Millis lastFrame_;
};

}  // namespace jumblix

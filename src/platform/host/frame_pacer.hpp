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

/// Work done ahead between frames, a step at a time. A step is begun only where the time left
/// before the next frame would hold one as long as the last, so that no frame is made late by
/// work that could have waited; after a step longer than a third of a frame, the work goes on in
/// the next frame that has a third of its time to spare.
class SpareTime {
public:
  /// `step` takes one step, and answers false when there was none to take.
  template <class Now, class Step>
  void use(const FramePacer& pacer, Now now, Step step) {
    for (Millis start = now(); pacer.untilNextFrame(start) > needed(); start = now()) {
      if (!step()) return;
      lastStep_ = now() - start;
    }
  }

private:
  Millis needed() const { return std::clamp(lastStep_, Millis{5}, frameTime / 3); }

  Millis lastStep_{};
};

}  // namespace jumblix

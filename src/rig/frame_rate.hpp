#pragma once

#include "platform/core/lifetime.hpp"
#include "platform/core/time.hpp"

namespace jumblix {

class Timers;

/// Measures how fast clips run, so that a tween can last as long as some of their frames.
class FrameRate {
public:
  explicit FrameRate(Timers& timers) : timers_(timers) {}

  /// Starts measuring afresh, from the nominal rate.
  void restart();
  /// The rate keeps its value, until the count of frames next wraps.
  void stop() { timer_.cancel(); }
  void countFrame();

  Millis durByFrames(double count) const;

private:
  void startFpsTimer();

  Timers& timers_;
  int frameCount_ = 0;
  int countAtTick_ = 0;
  int fps_ = framesPerSecond;
  Task timer_;
  Lifetime life_;
};

}  // namespace jumblix

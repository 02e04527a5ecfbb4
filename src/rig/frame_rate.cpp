/*
 * Counts frames and once a second takes the growth of the count as the rate, by which durByFrames
 * turns frames into time.
 */
#include "rig/frame_rate.hpp"

#include "platform/time/timers.hpp"

namespace jumblix {
namespace {

constexpr int maxFrameCount = 200;
constexpr Millis noFrames = 30ms;

}  // namespace

void FrameRate::restart() {
  frameCount_ = countAtTick_ = 0;
  fps_ = framesPerSecond;
  startFpsTimer();
}

void FrameRate::countFrame() {
  if (++frameCount_ <= maxFrameCount) return;
  frameCount_ = countAtTick_ = 1;
  startFpsTimer();  // So that no tick subtracts across the wrap.
}

void FrameRate::startFpsTimer() {
  timer_.replaceWith(timers_.every(1s, life_, [this] {
    // A second without frames keeps the former rate, so a halt never puts a zero under the
    // division in durByFrames.
    if (frameCount_ > countAtTick_) fps_ = frameCount_ - countAtTick_;
    countAtTick_ = frameCount_;
  }));
}

Millis FrameRate::durByFrames(double count) const {
  return count > 0 ? Millis{1000 * count / fps_} : noFrames;
}

}  // namespace jumblix

#pragma once

#include "sports/kit/performance_text.hpp"

namespace jumblix::sports {

/// A sport's time or count, which turns green or red for a moment.
class FlashingText : public PerformanceText {
public:
  using PerformanceText::PerformanceText;

  void flash(TextColor color) {
    setColor(color);
    colorFrames_ = flashFrames;
  }
  void clearFlash() {
    setColor(TextColor::normal);
    colorFrames_ = 0;
  }
  /// The present colour stays until the next flash.
  void holdColor() { colorFrames_ = 0; }
  /// Every frame of play.
  void step() {
    if (colorFrames_ > 0 && --colorFrames_ == 0) clearFlash();
  }

private:
  static constexpr int flashFrames = 10;

  int colorFrames_ = 0;
};

}  // namespace jumblix::sports

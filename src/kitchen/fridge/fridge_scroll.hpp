#pragma once

#include "kitchen/fridge/fridge.hpp"

namespace jumblix::kitchen {

/// Moves the fridge up and down under a finger, and lets it run on after a fling. The mouse wheel
/// moves it too.
class FridgeScroll {
public:
  /// The fridge stands at its highest shelf.
  FridgeScroll(Fridge& fridge, double viewableArea, Callback<> onTouchEnd);

  bool isHeld() const;
  bool onTouch(const TouchEvent& event);
  /// A touch that began as something else has turned out to be a scroll.
  void takeFocus(TouchEvent event);
  bool turnWheel(const WheelEvent& event);
  void gotoTop(bool instant = false) { goTo(maxY_, instant); }
  void gotoBot(bool instant = false) { goTo(minY_, instant); }

private:
  void goTo(double y, bool instant);
  void glideTo(double y, Millis time);
  void rest();
  void settle(const TouchEvent& end);

  Fridge& fridge_;
  double maxY_;
  double minY_;
  double target_ = 0;  ///< Of the last glide.
  Callback<> onTouchEnd_;
  double startY_ = 0;
  Millis startTime_{};
  std::optional<Millis> lastMove_;
  Lifetime life_;
};

}  // namespace jumblix::kitchen

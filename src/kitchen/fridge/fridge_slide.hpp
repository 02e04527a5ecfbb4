#pragma once

#include "kitchen/fridge/fridge_scroll.hpp"

namespace jumblix::kitchen {

class CharHolder;

/// The fridge's place at the right edge. It slides in and opens once, and on a screen that is too
/// narrow for it and the appliances it also shuts and slides out. All its touches come here.
class FridgeSlide {
public:
  enum class State { closed, opening, open, closing };

  FridgeSlide(const RoomContext& room, Fridge& fridge, CharHolder& character);

  /// Both do nothing where the fridge cannot hide.
  void showFridge();
  void hideFridge();
  /// It ignores fingers while a zoom-in runs.
  void setSlideReady(bool ready) { slideReady_ = ready; }
  /// For a touch that began on a food.
  void scrollWith(const TouchEvent& event) { scroll_.takeFocus(event); }

  State state() const { return state_; }
  /// In view, or on its way there.
  bool isShown() const { return state_ == State::opening || state_ == State::open; }
  bool foodsCanBeTaken() const { return isShown() && fridge_.door().isOpen(); }

private:
  void slideIn(Millis delay);
  void startMoving(State state);
  void slideTo(double x, Millis delay, Callback<> onArrived);
  void placeAt(double x);

  bool onTouch(const TouchEvent& event);
  void followFinger(const TouchEvent& event);
  void endTouch(double travel);

  const RoomContext& room_;
  Fridge& fridge_;
  CharHolder& character_;
  Lifetime life_;
  FridgeScroll scroll_;
  double openX_;
  double closeX_;
  State state_ = State::closed;
  bool slideReady_ = true;
  bool takesTouches_ = true;
  std::optional<FingerID> finger_;
  std::optional<double> pulledFromX_;  // While that finger slides it.
};

}  // namespace jumblix::kitchen

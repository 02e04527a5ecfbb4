#pragma once

#include "play/game_test.hpp"
#include "sports/sport_catalogue.hpp"

namespace jumblix {

/// A child in the sports room.
class GymTest : public virtual GameTest {
protected:
  void enterGym(const Progress& progress) { launchInto(RoomID::sports, progress); }
  void waitToSee(std::string_view what, Millis limit = 20s);
  void waitForGo();

  /// One step of a following swipe, clear of the sport bar.
  void swipe(RepPosition dir);
  /// Swipes, and waits until that half of the clip has ended.
  void playHalf(RepPosition dir);
  /// Of the loaded exercise, from its starting posture. The first `slow` come after a long pause.
  void playReps(int count, int slow = 0);
  /// From the countdown until the end pop-up's buttons work.
  void playSet(int slow = 0);

  void openBar();
  /// Scrolls it into the bar, if need be, and taps it.
  void choose(std::string_view icon);

  int savedStars(const std::string& sport, int character = 7) const;
  /// The gold ones on the end pop-up, once all have landed.
  int starsOnPopUp();
};

}  // namespace jumblix

#pragma once

#include <array>
#include <optional>

#include "platform/core/geometry.hpp"
#include "platform/core/random.hpp"
#include "platform/input/touch.hpp"

namespace jumblix {

class Node;
class Player;

/// Plays as a very small child does: with up to five fingers at once, on whatever answers to a
/// touch and on nothing at all, now in a frenzy and now just watching.
class Monkey {
public:
  Monkey(Player& player, std::uint64_t seed) : player_(player), random_(seed) {}

  /// Runs one frame.
  void step();
  void liftAllFingers();

private:
  /// One finger's way from touching down to lifting.
  struct Gesture {
    Point from;
    Point to;
    int travel = 0;  ///< Frames on the way,
    int rest = 0;    ///< and frames at its end.
    int age = 0;
  };
  struct Mood {
    int fingers = 1;
    int patience = 10;  ///< A free finger touches down in one of so many frames.
  };

  Gesture invent();
  Point aim();
  Point anywhereIn(Rect area);
  void advance(FingerID finger);
  void post(TouchPhase phase, FingerID finger, Point at);

  Player& player_;
  Random random_;
  Mood mood_;
  std::array<std::optional<Gesture>, 5> gestures_;
};

}  // namespace jumblix

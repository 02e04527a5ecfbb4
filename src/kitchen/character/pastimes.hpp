#pragma once

#include "kitchen/room_context.hpp"

// What the character does of its own accord.

namespace jumblix::kitchen {

class Attention;
class CharHolder;
class Feeding;
class TalkBalloon;

/// It hums a tune now and then.
class Singing {
public:
  Singing(const RoomContext& room, CharHolder& character);

private:
  void drawPause();
  void tick();

  const Services& services_;
  CharHolder& character_;
  Millis pause_{};
  Lifetime life_;
};

/// Once it has eaten plenty, it keeps asking for its bike.
class WorkoutPrompt {
public:
  struct Parts {
    CharHolder& character;
    TalkBalloon& balloon;
    Attention& attention;
    const Feeding& feeding;
  };

  WorkoutPrompt(const RoomContext& room, const Parts& parts);

private:
  enum class Wait { normal, retry };

  void setTimerForWorkout(Wait wait);
  void check();

  const Services& services_;
  Parts parts_;
  Task timer_;
  Lifetime life_;
};

}  // namespace jumblix::kitchen

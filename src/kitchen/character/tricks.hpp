#pragma once

#include "foundation/tweens/tweens.hpp"
#include "kitchen/character/dishes.hpp"
#include "kitchen/sound_family.hpp"

namespace jumblix::kitchen {

class Fridge;
class TalkBalloon;

/// After something very bad or very hot the character may fall over, crash among the dishes, and
/// come back. Every step is a tween of the holder, so stopping those ends a trick.
class Tricks {
public:
  Tricks(const RoomContext& room, CharHolder& character, TalkBalloon& balloon, const Fridge& fridge,
         const FridgeSlide& fridgeSlide);

  /// Draws the chance, which is best when the last trick lies long back.
  bool willDoTrick();
  void charDoTrick(Callback<> onComplete);

private:
  void fallDown();
  void peekFromBelow();
  void fallToSide();
  void hangFromTop();
  void riseFromBelow();
  void leanInFrom(Fall side);
  void hopHome();
  void finish();

  void crash(Fall direction, Millis delay);
  void showDislike();
  /// For the start of a step.
  Callback<> slideInDisliking();
  Callback<> then(void (Tricks::*step)());

  const RoomContext& room_;
  CharHolder& character_;
  Group& holder_;
  TalkBalloon& balloon_;
  const Fridge& fridge_;
  Dishes dishes_;
  SoundTable sounds_;
  SoundFamily potsBreak_;
  SoundFamily slideIn_;
  RandomTable<int> randTableDoTrick_;
  Millis lastTrickTime_;
  Callback<> onComplete_;
  Lifetime life_;
};

}  // namespace jumblix::kitchen

#pragma once

#include "sports/kit/rating.hpp"
#include "sports/moving/flashing_text.hpp"
#include "sports/sport_module.hpp"

namespace jumblix {
class CharView;
}

namespace jumblix::sports {

struct RepScoring {
  double weightPerRep;
  StarThresholds maxFaults;
};

/// The score of the trampoline and of boxing: twenty repetitions, rated by the faults among them.
class TwentyReps {
public:
  static constexpr int total = 20;

  TwentyReps(const SportParams& params, Group& group, CharView& view, const RepScoring& scoring);

  FlashingText& counter() { return counter_; }
  int done() const { return done_; }
  bool finished() const { return done_ == total; }
  /// Far enough along for the character to look tired.
  bool tiring() const { return done_ >= total * 7 / 10; }

  void reset();
  void countFault() { ++faults_; }
  /// Takes the weight off. The last one completes the sport.
  void countRep();

private:
  const SportParams& params_;
  CharView& view_;
  RepScoring scoring_;
  FlashingText counter_;
  int done_ = 0;
  int faults_ = 0;
  Task counterTimer_;
  Lifetime life_;
};

}  // namespace jumblix::sports

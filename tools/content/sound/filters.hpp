#pragma once

#include "content/sound/signal.hpp"

namespace jumblix::content::sound {

/// A two-pole filter that may be retuned while it runs.
class Filter {
public:
  Filter() = default;
  Filter(double hertz, double q) { tune(hertz, q); }

  void tune(double hertz, double q);

  double lowPass(double input) { return step(input).low; }
  /// Passes its own frequency at full strength.
  double bandPass(double input) { return step(input).band * damping_; }
  double highPass(double input) {
    const Outputs outputs = step(input);
    return input - damping_ * outputs.band - outputs.low;
  }

private:
  struct Outputs {
    double band;
    double low;
  };

  Outputs step(double input) {
    const double band = scale_ * (first_ + slope_ * (input - second_));
    const double low = second_ + slope_ * band;
    first_ = 2 * band - first_;
    second_ = 2 * low - second_;
    return {band, low};
  }

  double slope_ = 0;
  double damping_ = 1;
  double scale_ = 1;
  double first_ = 0;
  double second_ = 0;
};

void cutBelow(Signal& signal, double hertz);
void cutAbove(Signal& signal, double hertz);

struct Room {
  /// How loud the echoes are beside the sound itself; 0 is none.
  double wet = 0;
  /// How long they take to die away.
  double seconds = 0.5;
  /// Rooms of different variants are equally large but echo differently: one for each ear.
  int variant = 0;
};

/// Adds the echoes of a room; the signal grows by their tail.
void addRoom(Signal& signal, const Room& room);

}  // namespace jumblix::content::sound

#pragma once

#include <optional>

#include "platform/core/geometry.hpp"

namespace jumblix {
class CharView;
}

namespace jumblix::sports {

/// A tap acts while the jumper is lower than this.
inline constexpr double tapWindow = 140;

/// Strongest at the bottom of a fast fall.
double impulseFor(double height, double speed);

/// The character on the trampoline. A body carries it, and its limbs open with the height.
class Jumper {
public:
  /// `restY` is where its feet rest.
  Jumper(CharView& view, double restY);

  /// Above the line from which a tap has its full effect, a little over the resting place.
  double height() const;
  /// Positive while it falls.
  double velocity() const;

  void putAtRest();
  /// Stops it, and lets it glide to its resting place.
  void settle();
  void jump(double impulse);
  /// Every frame.
  void pose();

private:
  /// How far each part has turned at the top of this jump.
  struct Figure {
    double maxRot = 0;
    double legsMaxRot = 0;
    double legsBotMaxRot = 0;
    double armsBotMaxRot = 0;
  };

  void showEffort(double intensity);

  CharView& view_;
  Point rest_;
  Figure figure_;
};

}  // namespace jumblix::sports

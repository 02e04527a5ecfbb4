#pragma once

#include "platform/particles/emitter_description.hpp"

namespace jumblix {

class Random;

/// One particle, along its emitter's axes. Times are in seconds.
struct Particle {
  /// How it is to be drawn now.
  struct Look {
    Affine placement;  ///< Of a square of side 1 around the origin, from the place of birth.
    Color color;
  };

  Particle(const EmitterDescription& description, Random& random);

  void advance(const EmitterDescription& description, double seconds);
  bool alive() const { return age < life; }
  Look look(const EmitterDescription& description) const;

  Point birthplace;  ///< In the space that it is left in.
  int picture;
  Color color;
  double age = 0;
  double life;
  Point position;
  Point velocity;
  double sway;
  double swayRate;
  double size;
  double aspect;
  double rotation;
  double spin;
  double flutter;
  double phase;  ///< Of its sway and flutter, in turns.
};

}  // namespace jumblix

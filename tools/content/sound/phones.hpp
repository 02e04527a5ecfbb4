#pragma once

#include <array>
#include <string_view>

namespace jumblix::content::sound {

/// A position of the mouth, and what sounds through it. Strengths run from 0 to 1.
struct Phone {
  std::string_view name;
  /// The three lowest resonances of a grown man's mouth, in hertz. All 0 for a phone that takes
  /// the shape of its neighbour, as "h" does.
  std::array<double, 3> formants{};
  double voice = 0;
  double breath = 0;
  /// Air forced through a narrow gap, and the frequency around which it hisses.
  double hiss = 0;
  double hissHertz = 0;
  /// How far the sound goes through the nose or closed lips, and is muffled.
  double closed = 0;
  /// The lips or the tongue flap.
  double trill = 0;
  /// The mouth is shut for most of the time, and then opens with a puff.
  bool stop = false;
};

/// Throws std::invalid_argument for an unknown name.
const Phone& phoneNamed(std::string_view name);

}  // namespace jumblix::content::sound

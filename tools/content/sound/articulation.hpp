#pragma once

#include <array>
#include <vector>

#include "content/sound/phrase.hpp"

namespace jumblix::content::sound {

/// The mouth is given a new position every so many samples.
inline constexpr std::size_t poseSamples = 64;

/// The state of throat and mouth at one moment. The fields mean what those of Phone do.
struct Pose {
  double semitones = 0;
  double firstFormant = 0;
  double secondFormant = 0;
  double thirdFormant = 0;
  double voice = 0;
  double breath = 0;
  double hiss = 0;
  double hissHertz = 0;
  double closed = 0;
  double trill = 0;
  double quaver = 0;
  double strain = 0;
  double sigh = 0;
};

/// The poses that say a phrase, drawn out to `stretch` times its length. They flow into each other
/// as muscles do, and begin and end in silence.
std::vector<Pose> articulate(const Phrase& phrase, double stretch);

}  // namespace jumblix::content::sound

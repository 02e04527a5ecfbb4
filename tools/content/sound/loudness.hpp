#pragma once

#include "content/sound/signal.hpp"

// Loudness is in decibels below full scale, weighted as the ear hears: less bass, more treble.
namespace jumblix::content::sound {

/// Effects and voices are levelled by their loudest moment, songs by their whole length.
inline constexpr double effectLoudness = -19;
inline constexpr double songLoudness = -28;

/// No sample goes above this, which leaves room for the overshoot of MP3.
inline constexpr double peakCeiling = -3;

/// The loudness of the loudest tenth of a second.
double momentLoudness(const Signal& signal);

/// The loudness of all of it, pauses left out.
double overallLoudness(const Signal& signal);

/// How large a click is heard where the end of the signal meets its beginning, as an amplitude: how
/// much more sharply the wave bends there than anywhere near. For a sound that begins and ends in
/// silence, as for a good loop, this is next to nothing.
double seamOf(const Signal& signal);

/// Brings the loudest channel to `target` by the given measure, or as near as the ceiling allows.
void level(Audio& audio, double (*measure)(const Signal&), double target);

}  // namespace jumblix::content::sound

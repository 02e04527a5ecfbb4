/*
 * Models how a material answers a force: each mode of a table row becomes a decaying resonator,
 * and their outputs add up to the sound. bodyNamed picks the row and resonate runs the force
 * through it. The table holds ratios only, so the caller's frequency and ring time scale the whole
 * pattern.
 */
#include "content/sound/bodies.hpp"

#include <complex>

#include "content/sound/filters.hpp"
#include "content/sound/script.hpp"

namespace jumblix::content::sound {
namespace {

constexpr double highestHertz = 13000;

// clang-format off
constexpr auto bodies = std::to_array<Body>({
  {"wood",    {{{1, 1, 1}, {1.58, .6, .7},  {2.43, .55, .5}, {3.37, .35, .4}, {4.71, .25, .3}, {6.4, .15, .2}}}},
  {"box",     {{{1, 1, 1}, {1.31, .8, .9},  {1.83, .7, .7},  {2.52, .5, .6},  {3.41, .45, .4}, {5.1, .3, .3}}}},
  {"plastic", {{{1, 1, 1}, {1.92, .8, .8},  {2.71, .7, .7},  {3.93, .6, .5},  {5.22, .4, .4},  {7.3, .3, .3}}}},
  {"skin",    {{{1, 1, 1}, {1.59, .45, .6}, {2.14, .3, .45}, {2.3, .2, .4},   {2.65, .15, .3}, {3.5, .1, .2}}}},
  {"metal",   {{{1, .8, 1}, {1.47, 1, .9},  {2.09, .8, .8},  {2.83, .7, .6},  {4.07, .5, .5},  {5.93, .4, .35}}}},
  {"tube",    {{{1, 1, 1}, {1.01, .5, .9},  {2.76, .7, .6},  {5.4, .45, .35}, {8.93, .2, .2},  {13.3, .1, .1}}}},
  {"china",   {{{1, 1, 1}, {1.72, .7, .8},  {2.33, .8, .7},  {3.18, .4, .5},  {3.91, .5, .4},  {5.7, .25, .3}}}},
  {"bell",    {{{1, 1, 1}, {1.003, .6, 1},  {2.32, .4, .55}, {2.33, .2, .5},  {4.25, .2, .25}, {6.63, .08, .12}}}},
});
// clang-format on

}  // namespace

const Body& bodyNamed(std::string_view name) {
  return rowNamed(bodies, name, "body");
}

Signal resonate(const Body& body, Signal force, double hertz, double seconds) {
  // The added silence gives a mode with a ring of 1 the time to fall by 60 decibels after the
  // force ends.
  force.resize(force.size() + samplesIn(seconds));
  Signal sound(force.size());
  for (const Mode& mode : body.modes) {
    // At 3000 hertz wood loses its mode of ratio 4.71, since 14130 is above the limit, but keeps
    // the one of 3.37.
    if (hertz * mode.ratio > highestHertz) continue;
    const double keep = fromDecibels(-60 / (seconds * mode.ring * sampleRate));
    const std::complex<double> turn = std::polar(keep, fullTurn * hertz * mode.ratio / sampleRate);
    std::complex<double> swing;
    for (std::size_t i = 0; i < sound.size(); ++i) {
      // Each step turns the swing by one sample's angle and shrinks it. The force enters the real
      // part, so the imaginary part that is heard starts from zero without a jump.
      swing = swing * turn + static_cast<double>(force[i]);
      sound[i] += static_cast<float>(mode.strength * swing.imag());
    }
  }
  // A body moves hardly any air below its lowest mode; left in, that would be heard as a click.
  cutBelow(sound, hertz * 0.7);
  return sound;
}

}  // namespace jumblix::content::sound

/*
 * Turns lines of an effect source into layers and mixes the layers into one signal. readLayer
 * takes a generator and its envelope from a Line; mix then renders the layer anew for each of its
 * times through soundOnce, levels the result and adds it in place. A `play` line wraps a whole
 * part as a generator, so mix runs again inside itself for nested parts.
 */
#include "content/sound/layers.hpp"

#include <algorithm>

#include "content/sound/loudness.hpp"

namespace jumblix::content::sound {
namespace {

using Kind = Generator::Kind;

constexpr double edgeSeconds = 0.003;
constexpr double loopOverlapSeconds = 0.1;

// The part counts as struck, so soundOnce returns its mix as it is: the layers inside have already
// had their own envelopes and fades.
Generator playerOf(const std::shared_ptr<const Layers>& part) {
  if (part->empty()) throw std::invalid_argument("a part cannot be played before it has layers");
  // A copy, so that a part which plays itself hears only its earlier lines.
  return {Kind::struck, [layers = *part](const Take& take) { return mix(layers, take); }};
}

void applyEnvelope(Signal& sound, const Layer& layer, std::size_t length) {
  // The phase is summed sample by sample, so a changing flutter alters the speed of the dips
  // without a jump. With a depth of 0.4 the factor falls from 1 to 0.6 half a turn later.
  double phase = 0;
  for (std::size_t i = 0; i < sound.size(); ++i) {
    const double place = static_cast<double>(i) / static_cast<double>(length);
    // Squared, since a straight line in loudness is far from straight in amplitude.
    const double shape = std::pow(layer.shape.at(place), 2);
    sound[i] *= static_cast<float>(shape * (1 - layer.depth * (0.5 - 0.5 * std::cos(phase))));
    phase += fullTurn * layer.flutter.at(place) / sampleRate;
  }
}

/// Fades both ends so that they add up to an even level once the overhang is wrapped around.
/// Equal waves add up by amplitude, unrelated ones by power.
void prepareOverlap(Signal& sound, std::size_t loop, Kind kind) {
  const std::size_t overlap = sound.size() - loop;
  // A quarter of the way in, the factors are 0.25 and 0.75, or 0.5 and 0.87, whose squares add up
  // to 1.
  const double exponent = kind == Kind::periodic ? 1 : 0.5;
  for (std::size_t i = 0; i < overlap; ++i) {
    const double part = static_cast<double>(i) / static_cast<double>(overlap);
    sound[i] *= static_cast<float>(std::pow(part, exponent));
    sound[loop + i] *= static_cast<float>(std::pow(1 - part, exponent));
  }
}

Signal soundOnce(const Layer& layer, Take take) {
  const Generator& generator = layer.generator;
  if (generator.kind == Kind::struck) return generator.generate(take);

  const std::size_t loop = take.length;
  // A loop of 2 s is rendered as 2.1 s, and one of 0.05 s as 0.1 s. The overhang is never longer
  // than the loop, so the two faded stretches cannot run into each other.
  take.length = layer.length ? samplesIn(*layer.length)
                             : loop + std::min(loop, samplesIn(loopOverlapSeconds));
  Signal sound = generator.generate(take);
  applyEnvelope(sound, layer, take.length);
  if (layer.length) {
    fadeEdges(sound, edgeSeconds, edgeSeconds);
  } else {
    sound.resize(take.length);
    prepareOverlap(sound, loop, generator.kind);
  }
  return sound;
}

}  // namespace

std::shared_ptr<const Layers> partNamed(const Parts& parts, std::string_view name) {
  const auto part = parts.find(name);
  if (part == parts.end()) {
    throw std::invalid_argument("there is no part \"" + std::string(name) + '"');
  }
  return part->second;
}

Layer readLayer(Line& line, const Parts& parts, bool looped) {
  Layer layer{.generator = line.command() == "play" ? playerOf(partNamed(parts, line.subject()))
                                                    : readGenerator(line),
              .times = line.has("at") ? line.numbers("at") : std::vector{0.0},
              .gain = line.number("gain", 0),
              .fade = line.number("fade", 0),
              .tune = line.number("tune", 0),
              .climb = line.number("climb", 0),
              .vary = line.number("vary", 0)};
  if (std::ranges::min(layer.times) < 0) throw std::invalid_argument("at cannot be below 0");
  // On a struck layer these options are not read here, so one that the generator does not take
  // either is left for Line::rejectLeftovers.
  if (layer.generator.kind != Kind::struck) {
    if (!looped || line.has("length")) layer.length = line.amount("length");
    layer.shape = line.curve("shape", 1);
    layer.flutter = line.curve("flutter", 0);
    layer.depth = line.number("depth", 0);
  }
  return layer;
}

Signal mix(const Layers& layers, const Take& take) {
  Signal sum;
  for (const Layer& layer : layers) {
    double gain = layer.gain;
    double tune = layer.tune;
    for (const double time : layer.times) {
      const double tuning = take.tuning * fromSemitones(tune + layer.vary * take.dice.swing());
      const Signal sound = soundOnce(layer, {take.dice, tuning, take.length});
      // A sound measured at -25 with a gain of -6 is changed by -19 - 6 + 25 = 0 decibels. A
      // nested part is levelled as a whole, so its inner gains only set the balance within it.
      mixInto(sum, sound, samplesIn(time),
              fromDecibels(effectLoudness + gain - momentLoudness(sound)));
      gain += layer.fade;
      tune += layer.climb;
    }
  }
  return sum;
}

}  // namespace jumblix::content::sound

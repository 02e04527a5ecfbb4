/*
 * Provides a two-pole filter, the cuts built on it and a small synthetic room. addRoom sums six
 * feedback echoes of the signal, smears them with three all-pass stages, removes their lows and
 * mixes them back under the dry sound. Signals are changed in place, and addRoom also lengthens
 * them.
 */
#include "content/sound/filters.hpp"

#include <algorithm>
#include <array>

namespace jumblix::content::sound {
namespace {

constexpr double flatQ = std::numbers::sqrt2 / 2;

// In samples; primes, so that the echoes never line up into a pitch.
constexpr std::array<std::size_t, 6> wallDelays{1009, 1151, 1291, 1427, 1559, 1693};
constexpr std::array<std::size_t, 3> scatterDelays{557, 347, 223};
constexpr std::size_t variantDelay = 30;
constexpr float wallDullness = 0.4F;
constexpr float scatter = 0.6F;
constexpr double echoFloorHertz = 250;

/// Keeps dying echoes out of the denormal range, where arithmetic is very slow.
constexpr float noiseFloor = 1e-15F;

Signal echoesOf(const Signal& dry, std::size_t delay, double seconds) {
  // Each trip loses its share of 60 decibels: a delay of a hundredth of `seconds` loses 0.6.
  const auto feedback = static_cast<float>(fromDecibels(-60 * secondsOf(delay) / seconds));
  Signal echoes(dry.size());
  float dulled = 0;
  for (std::size_t i = delay; i < dry.size(); ++i) {
    // The result is 0.6 of the new value and 0.4 of the last one, so high frequencies die faster
    // with each trip.
    dulled = std::lerp(dry[i - delay] + feedback * echoes[i - delay], dulled, wallDullness);
    echoes[i] = dulled + noiseFloor;
  }
  return echoes;
}

void diffuse(Signal& signal, std::size_t delay) {
  Signal held(delay);
  for (std::size_t i = 0; i < signal.size(); ++i) {
    // The slot holds what entered `delay` samples ago until it is overwritten below.
    float& slot = held[i % delay];
    const float entering = signal[i] + scatter * slot;
    signal[i] = slot - scatter * entering;
    slot = entering;
  }
}

}  // namespace

void Filter::tune(double hertz, double q) {
  // The cap at 0.45 keeps the tangent finite, as it has a pole at half the sample rate.
  slope_ = std::tan(std::numbers::pi * std::min(hertz / sampleRate, 0.45));
  damping_ = 1 / q;
  scale_ = 1 / (1 + slope_ * (slope_ + damping_));
}

void cutBelow(Signal& signal, double hertz) {
  Filter filter(hertz, flatQ);
  for (float& sample : signal) sample = static_cast<float>(filter.highPass(sample + noiseFloor));
}

void cutAbove(Signal& signal, double hertz) {
  Filter filter(hertz, flatQ);
  for (float& sample : signal) sample = static_cast<float>(filter.lowPass(sample + noiseFloor));
}

void addRoom(Signal& signal, const Room& room) {
  if (room.wet == 0) return;
  // The echoes come out as long as their input, so room for the tail must be added first.
  signal.resize(signal.size() + samplesIn(room.seconds));
  const std::size_t detour = variantDelay * static_cast<std::size_t>(room.variant);
  Signal echoes;
  for (const std::size_t delay : wallDelays) {
    mixInto(echoes, echoesOf(signal, delay + detour, room.seconds));
  }
  for (const std::size_t delay : scatterDelays) diffuse(echoes, delay + detour);
  cutBelow(echoes, echoFloorHertz);
  // Unrelated echoes add up in power, so dividing by the root of 6 keeps `wet` independent of how
  // many walls there are.
  mixInto(signal, echoes, 0, room.wet / std::sqrt(wallDelays.size()));
}

}  // namespace jumblix::content::sound

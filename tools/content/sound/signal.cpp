/*
 * Basic operations on samples: adding, scaling, fading, trimming and folding a loop's overhang
 * back, together with the repeatable random numbers of Dice. Signals are changed in place.
 */
#include "content/sound/signal.hpp"

#include <algorithm>

namespace jumblix::content::sound {
namespace {

constexpr double inaudibleDecibels = -56;
constexpr double tailFadeSeconds = 0.02;

float eased(std::size_t step, std::size_t steps) {
  const double part = static_cast<double>(step) / static_cast<double>(steps);
  return static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * part));
}

}  // namespace

void mixInto(Signal& target, std::span<const float> source, std::size_t at, double gain) {
  // The target grows with silence as needed, even if `at` lies beyond its end. `source` must not
  // be a view of `target`, since growing may move the samples.
  target.resize(std::max(target.size(), at + source.size()));
  const auto factor = static_cast<float>(gain);
  for (std::size_t i = 0; i < source.size(); ++i) target[at + i] += source[i] * factor;
}

void amplify(Signal& signal, double gain) {
  for (float& sample : signal) sample *= static_cast<float>(gain);
}

double peakOf(std::span<const float> signal) {
  float peak = 0;
  for (const float sample : signal) peak = std::max(peak, std::abs(sample));
  return peak;
}

void fadeEdges(Signal& signal, double inSeconds, double outSeconds) {
  const std::size_t in = std::min(samplesIn(inSeconds), signal.size());
  const std::size_t out = std::min(samplesIn(outSeconds), signal.size());
  for (std::size_t i = 0; i < in; ++i) signal[i] *= eased(i, in);
  // Counted from the end, so the very last sample becomes 0.
  for (std::size_t i = 0; i < out; ++i) signal[signal.size() - 1 - i] *= eased(i, out);
}

void trimTail(Signal& signal) {
  // The floor is relative to the peak, so a quiet sound is not cut shorter than a loud one. A
  // silent signal ends up empty.
  const double floor = peakOf(signal) * fromDecibels(inaudibleDecibels);
  while (!signal.empty() && std::abs(signal.back()) <= floor) signal.pop_back();
  fadeEdges(signal, 0, tailFadeSeconds);
}

void wrapAround(Signal& signal, std::size_t length) {
  // The remainder folds in an overhang of several loops too. `length` must be above 0 unless the
  // signal is empty; a shorter signal is filled up with silence.
  for (std::size_t i = length; i < signal.size(); ++i) signal[i % length] += signal[i];
  signal.resize(length);
}

Dice::Dice(std::string_view name) {
  // The cast gives the same state whether or not char is signed on the platform.
  for (const char letter : name) state_ = state_ * 131 + static_cast<unsigned char>(letter);
}

// SplitMix64.
double Dice::unit() {
  std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
  bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
  // The top 53 bits fit a double exactly, so the result can be 0 but never 1.
  return static_cast<double>((bits ^ (bits >> 31)) >> 11) * 0x1p-53;
}

}  // namespace jumblix::content::sound

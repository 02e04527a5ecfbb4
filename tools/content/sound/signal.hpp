#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <span>
#include <string_view>
#include <vector>

namespace jumblix::content::sound {

inline constexpr int sampleRate = 44100;
inline constexpr double fullTurn = 2 * std::numbers::pi;

/// One channel of samples; full scale is 1.
using Signal = std::vector<float>;

/// One or two channels of equal length.
struct Audio {
  std::vector<Signal> channels;

  std::size_t frames() const { return channels.front().size(); }
};

inline std::size_t samplesIn(double seconds) {
  return static_cast<std::size_t>(std::llround(seconds * sampleRate));
}
inline double secondsOf(std::size_t samples) {
  return static_cast<double>(samples) / sampleRate;
}
inline double fromDecibels(double decibels) {
  return std::pow(10.0, decibels / 20);
}
inline double toDecibels(double gain) {
  return 20 * std::log10(gain + 1e-9);
}
inline double fromSemitones(double semitones) {
  return std::exp2(semitones / 12);
}

/// Adds `source` to `target` from sample `at` on; the target grows as needed.
void mixInto(Signal& target, std::span<const float> source, std::size_t at = 0, double gain = 1);
void amplify(Signal& signal, double gain);
double peakOf(std::span<const float> signal);

/// Eases the signal in and out, so that neither end clicks.
void fadeEdges(Signal& signal, double inSeconds, double outSeconds);

/// Cuts off the end once it has died away.
void trimTail(Signal& signal);

/// Makes a loop of `length` samples: what rings on past the end is heard over the beginning.
void wrapAround(Signal& signal, std::size_t length);

/// Random numbers that depend on a name alone, and are the same with every standard library.
class Dice {
public:
  explicit Dice(std::string_view name);

  /// From 0 up to 1.
  double unit();
  /// From -1 up to 1.
  double swing() { return 2 * unit() - 1; }

private:
  std::uint64_t state_ = 0;
};

}  // namespace jumblix::content::sound

/*
 * Measures how loud a signal is heard to be, and sets levels by it. momentPowers gives the
 * weighted power of overlapping tenths of a second; momentLoudness takes the largest, and
 * overallLoudness averages those that are not pauses. level accepts either as its measure, while
 * seamOf works on the raw samples.
 */
#include "content/sound/loudness.hpp"

#include <algorithm>
#include <numeric>

#include "content/sound/filters.hpp"

namespace jumblix::content::sound {
namespace {

constexpr double bassHertz = 120;
constexpr double trebleHertz = 1500;
constexpr double trebleBoost = 0.6;
constexpr double sliceSeconds = 0.01;
constexpr std::size_t slicesPerMoment = 10;
constexpr double pauseDecibels = -20;

/// The weighted mean square of every moment, one for each slice that a moment can start in.
std::vector<double> momentPowers(const Signal& signal) {
  Signal heard = signal;
  Signal treble = signal;
  cutBelow(heard, bassHertz);
  cutBelow(treble, trebleHertz);

  const std::size_t slice = samplesIn(sliceSeconds);
  // The last, partial slice has a place here and nine silent ones follow it, so a burst of one
  // slice still gets a moment of its own, with a tenth of the burst's power.
  std::vector<double> powers(signal.size() / slice + slicesPerMoment);
  for (std::size_t i = 0; i < signal.size(); ++i) {
    powers[i / slice] += heard[i] * heard[i] + trebleBoost * treble[i] * treble[i];
  }
  // Summing in place works because a moment reads only its own slice and later ones, which are not
  // overwritten yet.
  for (auto first = powers.begin(); first + slicesPerMoment <= powers.end(); ++first) {
    *first = std::accumulate(first, first + slicesPerMoment, 0.0) /
             static_cast<double>(slice * slicesPerMoment);
  }
  powers.resize(powers.size() - slicesPerMoment + 1);
  return powers;
}

double loudnessOf(double power) {
  return toDecibels(std::sqrt(power));
}

}  // namespace

double momentLoudness(const Signal& signal) {
  return loudnessOf(std::ranges::max(momentPowers(signal)));
}

double overallLoudness(const Signal& signal) {
  std::vector<double> powers = momentPowers(signal);
  // The gate is relative to the loudest moment, at a hundredth of its power. That moment always
  // passes, so the division below is never by 0.
  const double gate = std::ranges::max(powers) * std::pow(fromDecibels(pauseDecibels), 2);
  std::erase_if(powers, [gate](double power) { return power < gate; });
  return loudnessOf(std::accumulate(powers.begin(), powers.end(), 0.0) /
                    static_cast<double>(powers.size()));
}

double seamOf(const Signal& signal) {
  const std::size_t size = signal.size();
  const auto bendAt = [&](std::size_t i) {
    return std::abs(signal[(i - 1) % size] - 2 * signal[i % size] + signal[(i + 1) % size]);
  };
  float nearby = 0;
  // Starting one sample away keeps the seam out of `nearby`: only the bends at size - 1 and at
  // size reach across it.
  for (std::size_t away = 1; away < std::min(samplesIn(sliceSeconds), size / 2); ++away) {
    nearby = std::max({nearby, bendAt(size + away), bendAt(size - 1 - away)});
  }
  return std::max(0.0F, std::max(bendAt(size - 1), bendAt(size)) - nearby);
}

void level(Audio& audio, double (*measure)(const Signal&), double target) {
  // The smallest change that any channel allows is applied to all of them, which keeps the balance
  // between left and right.
  double change = HUGE_VAL;
  for (const Signal& channel : audio.channels) {
    change =
        std::min({change, target - measure(channel), peakCeiling - toDecibels(peakOf(channel))});
  }
  for (Signal& channel : audio.channels) amplify(channel, fromDecibels(change));
}

}  // namespace jumblix::content::sound

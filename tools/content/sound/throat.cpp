#include "content/sound/throat.hpp"

#include <algorithm>
#include <complex>

#include "content/sound/filters.hpp"

namespace jumblix::content::sound {
namespace {

using Complex = std::complex<double>;

constexpr double topHertz = 7000;
constexpr std::size_t mostOvertones = 72;
constexpr std::array upperFormants{3500.0, 4450.0, 5500.0, 6500.0, 7500.0};
constexpr double humHertz = 750;

constexpr double quaverHertz = 6.2;
constexpr double quaverSemitones = 0.6;
constexpr double trillHertz = 27;
constexpr double driftSemitones = 0.22;
constexpr double jitterSemitones = 0.1;
constexpr double shimmer = 0.05;

/// A value that wanders at random around 0, about 1 away from it, at about `hertz`.
class Wander {
public:
  explicit Wander(double hertz)
      : filter_(hertz * poseSamples, 0.7),
        scale_(std::sqrt(1.35 * sampleRate / poseSamples / hertz)) {}

  /// To be called once a pose.
  double next(Dice& dice) { return filter_.lowPass(dice.swing()) * scale_; }

private:
  Filter filter_;
  double scale_;
};

std::array<double, 3> formantsOf(const Pose& pose, const Throat& throat) {
  return {pose.firstFormant * throat.smallness, pose.secondFormant * throat.smallness,
          pose.thirdFormant * throat.smallness};
}

/// How the mouth colours an overtone at `hertz`.
Complex mouthResponse(double hertz, double pitch, const Pose& pose, const Throat& throat) {
  std::array<double, 3> formants = formantsOf(pose, throat);
  // On a high note the jaw opens, or the lowest resonance would lie below the voice.
  formants[0] = std::max(formants[0], pitch * 1.05);
  Complex damping = 1;
  const auto resonance = [&](double centre) {
    const double width = (60 + 0.045 * centre + 0.12 * pitch) * (1 + pose.closed + pose.sigh / 2);
    damping *= Complex(centre * centre - hertz * hertz, hertz * width) / (centre * centre);
  };
  for (const double formant : formants) resonance(formant);
  for (const double formant : upperFormants) resonance(formant * throat.smallness);

  // A soft voice is also a duller one.
  const double effort = 0.3 + 0.7 * pose.voice;
  const double open = throat.brightness * effort * (1 + pose.strain - 0.6 * pose.sigh);
  damping *= Complex(1, hertz / std::lerp(open, humHertz, pose.closed));
  return std::conj(damping) / std::norm(damping);
}

/// The strength and phase of each overtone. Their power adds up to 1 whatever the vowel and the
/// note, so that a glide does not bark each time an overtone crosses a resonance.
std::vector<Complex> overtonesOf(double pitch, const Pose& pose, const Throat& throat) {
  std::vector<Complex> overtones;
  double power = 0;
  for (double hertz = pitch; hertz < topHertz && overtones.size() < mostOvertones; hertz += pitch) {
    const double rollOff = std::min(1.0, 4 * (1 - hertz / topHertz));
    overtones.push_back(mouthResponse(hertz, pitch, pose, throat) * (rollOff * pitch / hertz));
    power += std::norm(overtones.back());
  }
  for (Complex& overtone : overtones) overtone /= std::sqrt(power);
  return overtones;
}

double waveAt(const std::vector<Complex>& overtones, Complex turn) {
  Complex sum;
  for (auto overtone = overtones.rbegin(); overtone != overtones.rend(); ++overtone) {
    sum = (sum + *overtone) * turn;
  }
  return sum.real();
}

class Speaker {
public:
  Speaker(const Throat& throat, Dice& dice) : throat_(throat), dice_(dice) {}

  /// Appends the samples that lead from the previous pose to this one.
  void moveTo(const Pose& pose, Signal& sound) {
    const double time = secondsOf(sound.size());
    const double roughness = std::min(1.0, throat_.roughness + 0.55 * pose.strain);
    const double pitch = pitchAt(pose, time, roughness);
    const double voice = pose.voice * (1 - 0.25 * pose.sigh) *
                         (1 + shimmer * (1 + 3 * roughness) * shimmer_.next(dice_));
    std::vector<Complex> overtones;
    if (pose.voice > 1e-4) overtones = overtonesOf(pitch, pose, throat_);
    for (Complex& overtone : overtones) overtone *= voice;
    tuneAir(pose);
    const double leak =
        pose.voice * (throat_.airiness + 0.35 * pose.sigh) * (1 - 0.8 * pose.closed);

    for (std::size_t i = 0; i < poseSamples; ++i) {
      phase_ += fullTurn * pitch / sampleRate;
      const Complex turn = std::polar(1.0, phase_);
      const double part = static_cast<double>(i) / poseSamples;
      // In a rough voice every other pulse is weaker.
      const double voiced = std::lerp(waveAt(overtones_, turn), waveAt(overtones, turn), part) *
                            (1 + 0.5 * roughness * std::sin(phase_ / 2));
      // Air leaks through the folds while they are open, and so pulses with the voice.
      const double air = breathe(pose.breath + leak * (0.5 + 0.35 * turn.real())) +
                         pose.hiss * hissScale_ * hiss_.bandPass(dice_.swing());
      const double flap = 0.5 + 0.5 * std::sin(fullTurn * trillHertz * (time + secondsOf(i)));
      sound.push_back(
          static_cast<float>((voiced + airTop_.lowPass(air)) * (1 - pose.trill * flap)));
    }
    overtones_ = std::move(overtones);
  }

private:
  static constexpr std::array breathQ{3.5, 5.5, 7.0};
  static constexpr std::array breathStrength{1.0, 0.8, 0.4};
  static constexpr double hissQ = 1.6;
  /// Noise sounds louder than a tone of the same power.
  static constexpr double airStrength = 0.5;

  /// What brings noise in a band to the power of a full vowel.
  static double bandScale(double hertz, double q) {
    return std::sqrt(1.5 * sampleRate * q / (std::numbers::pi * hertz));
  }

  double pitchAt(const Pose& pose, double time, double roughness) {
    const double quaver = pose.quaver * quaverSemitones * std::sin(fullTurn * quaverHertz * time);
    const double drift = driftSemitones * drift_.next(dice_);
    const double jitter = jitterSemitones * (1 + 4 * roughness) * jitter_.next(dice_);
    return throat_.pitch * fromSemitones(pose.semitones * throat_.range + quaver + drift + jitter);
  }

  void tuneAir(const Pose& pose) {
    const std::array<double, 3> formants = formantsOf(pose, throat_);
    for (std::size_t i = 0; i < formants.size(); ++i) {
      breath_[i].tune(formants[i], breathQ[i]);
      breathScale_[i] = airStrength * breathStrength[i] * bandScale(formants[i], breathQ[i]);
    }
    const double hissHertz = pose.hissHertz * std::sqrt(throat_.smallness);
    hiss_.tune(hissHertz, hissQ);
    hissScale_ = airStrength * bandScale(hissHertz, hissQ);
  }

  double breathe(double strength) {
    double sum = 0;
    for (std::size_t i = 0; i < breath_.size(); ++i) {
      sum += breathScale_[i] * breath_[i].bandPass(strength * dice_.swing());
    }
    return sum;
  }

  const Throat& throat_;
  Dice& dice_;
  double phase_ = 0;
  std::vector<Complex> overtones_;
  Wander drift_{5};
  Wander jitter_{60};
  Wander shimmer_{45};
  std::array<Filter, 3> breath_;
  std::array<double, 3> breathScale_{};
  Filter airTop_{6000, 0.7};
  Filter hiss_;
  double hissScale_ = 0;
};

}  // namespace

Signal speak(const Throat& throat, std::span<const Pose> poses, Dice& dice) {
  Signal sound;
  Speaker speaker(throat, dice);
  for (const Pose& pose : poses) speaker.moveTo(pose, sound);
  return sound;
}

}  // namespace jumblix::content::sound

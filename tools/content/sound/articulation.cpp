/*
 * Turns a phrase into a series of mouth positions, one for every 64 samples. articulate first lays
 * the syllables end to end between two pauses, with poseOf setting each pose from its phone and
 * leaving NaN where the phone or syllable gives no value. fillGaps then replaces those gaps, and
 * smooth makes the listed fields glide. That order matters: a NaN reaching smooth would spread to
 * all the poses after it.
 */
#include "content/sound/articulation.hpp"

#include <algorithm>

namespace jumblix::content::sound {
namespace {

constexpr double poseSeconds = static_cast<double>(poseSamples) / sampleRate;
constexpr double leadInSeconds = 0.02;
constexpr double leadOutSeconds = 0.06;
constexpr double puffSeconds = 0.022;
constexpr double restrikeSeconds = 0.05;
constexpr double releaseSeconds = 0.13;
constexpr std::array restingFormants{500.0, 1500.0, 2500.0};

/// How long each muscle takes to follow, in seconds.
struct Sluggishness {
  double Pose::*field;
  double seconds;
};

// hissHertz is not listed, so it jumps from one phone to the next while the other fields glide.
constexpr auto muscles = std::to_array<Sluggishness>({
    {&Pose::semitones, 0.014},
    {&Pose::firstFormant, 0.011},
    {&Pose::secondFormant, 0.018},
    {&Pose::thirdFormant, 0.018},
    {&Pose::voice, 0.007},
    {&Pose::breath, 0.01},
    {&Pose::hiss, 0.003},
    {&Pose::closed, 0.007},
    {&Pose::trill, 0.01},
    {&Pose::quaver, 0.06},
    {&Pose::strain, 0.02},
    {&Pose::sigh, 0.02},
});

/// Gives the poses in which a field is not a number the next value that is, or else the last.
void fillGaps(std::vector<Pose>& poses, double Pose::*field, double fallback) {
  // The forward pass only finds the last number, for gaps at the end; the backward pass does the
  // filling. NaN 5 NaN 7 NaN becomes 5 5 7 7 7. The fallback is used only if no pose has a number.
  double known = fallback;
  for (const Pose& pose : poses) {
    if (!std::isnan(pose.*field)) known = pose.*field;
  }
  for (auto pose = poses.rbegin(); pose != poses.rend(); ++pose) {
    if (std::isnan((*pose).*field)) (*pose).*field = known;
    known = (*pose).*field;
  }
}

/// Smooths forwards and then backwards, so that a change stays centred where it was written.
void smooth(std::vector<Pose>& poses, const Sluggishness& muscle) {
  // The part of the remaining distance covered in each pose. In one pass, a field closes about 63
  // % of a sudden change within the muscle's time.
  const double share = 1 - std::exp(-poseSeconds / muscle.seconds);
  double value = poses.front().*muscle.field;
  // The running value outlives each call, so the backward pass starts from where the forward pass
  // ended. The poses must not be empty.
  const auto follow = [&](Pose& pose) {
    pose.*muscle.field = value += (pose.*muscle.field - value) * share;
  };
  std::for_each(poses.begin(), poses.end(), follow);
  std::for_each(poses.rbegin(), poses.rend(), follow);
}

// A zero in a phone's formants or hiss pitch means that it has none of its own, so fillGaps may
// borrow a neighbour's.
double orGap(double value) {
  return value == 0 ? NAN : value;
}

Pose poseOf(const Syllable& syllable, double elapsed, double seconds) {
  const Phone& phone = *syllable.phone;
  const double place = elapsed / seconds;
  double strength = syllable.strength.at(place);
  if (syllable.struck) {
    // A struck syllable starts at a tenth of its strength, is fully risen after 0.045 seconds and
    // meanwhile fades towards 45 % at its end.
    strength *= std::min(1.0, 0.1 + elapsed / restrikeSeconds) * (1 - 0.55 * place * place);
  }
  // A stop holds its air back until its last 22 milliseconds and then lets it out as a puff. One
  // shorter than that puffs throughout.
  const double air = phone.stop && elapsed < seconds - puffSeconds ? 0 : strength;
  return {.semitones = syllable.pitch ? syllable.pitch->at(place) : NAN,
          .firstFormant = orGap(phone.formants[0]),
          .secondFormant = orGap(phone.formants[1]),
          .thirdFormant = orGap(phone.formants[2]),
          .voice = phone.voice * strength,
          .breath = phone.breath * air,
          .hiss = phone.hiss * air,
          .hissHertz = orGap(phone.hissHertz),
          .closed = phone.closed,
          .trill = phone.trill,
          .quaver = syllable.quavers ? 1.0 : 0.0,
          .strain = syllable.strains ? 1.0 : 0.0,
          .sigh = syllable.sighs ? 1.0 : 0.0};
}

/// Lets the voice in the last `count` poses sink into breath, as it does before it stops.
void release(std::vector<Pose>& poses, std::size_t count) {
  // Counts back from the last pose, where the effect is full and the voice drops to 15 %. With a
  // count of 4, gone is 1, 0.5625, 0.25 and 0.0625. The count must not exceed the number of poses.
  for (std::size_t i = 0; i < count; ++i) {
    const double gone = std::pow(1 - static_cast<double>(i) / static_cast<double>(count), 2);
    Pose& pose = poses[poses.size() - 1 - i];
    pose.voice *= 1 - 0.85 * gone;
    pose.sigh = std::max(pose.sigh, gone);
  }
}

}  // namespace

std::vector<Pose> articulate(const Phrase& phrase, double stretch) {
  std::vector<Pose> poses;
  double lastSeconds = 0;
  const auto add = [&](const Syllable& syllable, double seconds) {
    // A voiceless sound ends the voicing before it, so the poses already written are changed
    // afterwards. Stops are left out and cut the voice off without a sigh. At most half of the
    // previous syllable is touched; for the first pause that length is zero, as there are no poses
    // yet.
    if (syllable.phone->voice == 0 && !syllable.phone->stop) {
      release(poses, samplesIn(std::min(releaseSeconds, lastSeconds / 2)) / poseSamples);
    }
    lastSeconds = seconds;
    // Whole poses only: 1000 samples give 15, and the rest is dropped.
    const std::size_t count = samplesIn(seconds) / poseSamples;
    for (std::size_t i = 0; i < count; ++i) {
      poses.push_back(poseOf(syllable, static_cast<double>(i) * poseSeconds, seconds));
    }
  };
  const Syllable pause{.phone = &phoneNamed("_")};
  add(pause, leadInSeconds);
  // Only the syllables are stretched; the pauses at both ends keep their length.
  for (const Syllable& syllable : phrase.syllables) add(syllable, syllable.seconds * stretch);
  add(pause, leadOutSeconds);

  // Runs over the whole phrase at once, so that a gap can take its value from a later syllable.
  fillGaps(poses, &Pose::semitones, 0);
  fillGaps(poses, &Pose::firstFormant, restingFormants[0]);
  fillGaps(poses, &Pose::secondFormant, restingFormants[1]);
  fillGaps(poses, &Pose::thirdFormant, restingFormants[2]);
  fillGaps(poses, &Pose::hissHertz, restingFormants[2]);
  for (const Sluggishness& muscle : muscles) smooth(poses, muscle);
  return poses;
}

}  // namespace jumblix::content::sound

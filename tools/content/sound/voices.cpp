/*
 * Reads speakers, feelings and phrases from a script, and makes one recording for each take of a
 * feeling by a speaker. Speakers are known by their index, which also picks their numbers in a
 * feeling's lists, so the list of speakers is closed once the first feeling is read. The take
 * number chooses both the phrase and a small change of delivery; the voice itself is synthesised
 * only when the recording is rendered.
 */
#include "content/sound/voices.hpp"

#include <algorithm>

#include "content/sound/effects.hpp"
#include "content/sound/loudness.hpp"

namespace jumblix::content::sound {
namespace {

constexpr double voiceRoom = 0.06;

/// How one take differs from the next, even where both say the same phrase.
struct Delivery {
  // Semitones shift the speaker's pitch, while speed and range multiply the speaker's own values;
  // a higher speed makes the take shorter.
  double semitones;
  double speed;
  double range;
};

// The first entry changes nothing, so take 1 is the speaker's plain voice. Takes beyond the end of
// the table start over from there.
constexpr auto deliveries = std::to_array<Delivery>({
    {0, 1, 1},
    {0.8, 1.05, 0.95},
    {-0.7, 0.95, 1.1},
    {1.3, 0.98, 1.05},
    {-1.2, 1.08, 0.9},
    {1.8, 1.12, 1.15},
    {-1.6, 0.9, 1.2},
    {2.2, 0.93, 0.85},
    {-0.4, 1.16, 1.25},
});

// The voice draws from the dice before the noises do, so changing that order changes how every
// phrase with noises sounds.
Signal say(const Phrase& phrase, const Throat& throat, double stretch, Dice dice) {
  Signal sound = speak(throat, articulate(phrase, stretch), dice);
  // A full vowel is then as loud as a layer of a noise.
  amplify(sound, fromDecibels(effectLoudness) * std::numbers::sqrt2);
  for (const Noise& noise : phrase.noises) {
    // Noises follow the size of the mouth, relative to the default throat, and vary by up to a
    // semitone either way.
    const double tuning = throat.smallness / Throat().smallness * fromSemitones(dice.swing());
    mixInto(sound, mix(*noise.layers, {dice, tuning}), samplesIn(noise.start * stretch));
  }
  return sound;
}

}  // namespace

void VoiceReader::readLine(Line& line) {
  if (line.command() == "speaker" && feelings_.empty()) {
    addSpeaker(line);
  } else if (line.command() == "feeling") {
    addFeeling(line);
  } else if (line.command() == "say" && !feelings_.empty()) {
    addSaying(line);
  } else {
    throw std::invalid_argument("speakers come first, and then feelings with their lines of say");
  }
}

void VoiceReader::finish() {
  // This also catches a feeling without any phrases. It ensures that phrasesFor never returns an
  // empty list, by whose size record takes a remainder.
  for (const Feeling& feeling : feelings_) {
    if (std::ranges::none_of(feeling.sayings,
                             [](auto& saying) { return saying.speakers.empty(); })) {
      throw std::invalid_argument(feeling.name + " needs a phrase that anyone may say");
    }
  }
}

void VoiceReader::addSpeaker(Line& line) {
  speakers_.push_back({.name = line.subject(),
                       .folder = line.text("folder"),
                       .throat = {.pitch = line.amount("pitch"),
                                  .range = line.amount("range"),
                                  .smallness = line.amount("small"),
                                  .brightness = line.amount("bright"),
                                  .airiness = line.number("air"),
                                  .roughness = line.number("rough")},
                       .speed = line.amount("speed")});
}

void VoiceReader::addFeeling(Line& line) {
  Feeling feeling{.name = line.subject(),
                  .takes = line.numbers("takes"),
                  .sungSeconds = line.numbers("sung"),
                  .level = line.number("level", 0)};
  if (feeling.takes.size() != speakers_.size() ||
      (!feeling.sungSeconds.empty() && feeling.sungSeconds.size() != speakers_.size())) {
    throw std::invalid_argument("takes and sung need one number for each speaker");
  }
  feelings_.push_back(std::move(feeling));
}

void VoiceReader::addSaying(Line& line) {
  Saying saying{parsePhrase(line.words(), parts_), line.list("by")};
  // Called only to look the name up. A misspelt speaker would otherwise match nobody in
  // phrasesFor, and the phrase would silently go unused.
  for (const std::string& name : saying.speakers) rowNamed(speakers_, name, "speaker");
  feelings_.back().sayings.push_back(std::move(saying));
}

// A speaker's own phrases come first. The common ones follow, each speaker starting at another.
std::vector<const Phrase*> VoiceReader::phrasesFor(const Feeling& feeling,
                                                   std::size_t speaker) const {
  // The pointers lead into the feeling's own sayings and hold only while those stay unchanged.
  std::vector<const Phrase*> own;
  std::vector<const Phrase*> common;
  for (const Saying& saying : feeling.sayings) {
    if (saying.speakers.empty()) common.push_back(&saying.phrase);
    if (std::ranges::count(saying.speakers, speakers_[speaker].name) > 0) {
      own.push_back(&saying.phrase);
    }
  }
  for (std::size_t i = 0; i < common.size(); ++i) {
    // With common phrases A, B and C, the speaker at index 1 gets B, C, A.
    own.push_back(common[(i + speaker) % common.size()]);
  }
  return own;
}

Recording VoiceReader::record(const Feeling& feeling, std::size_t speaker, std::size_t take) const {
  const std::vector<const Phrase*> phrases = phrasesFor(feeling, speaker);
  const Phrase& phrase = *phrases[take % phrases.size()];
  const Delivery& delivery = deliveries[take % deliveries.size()];

  Throat throat = speakers_[speaker].throat;
  throat.pitch *= fromSemitones(delivery.semitones);
  throat.range *= delivery.range;
  double stretch = 1 / (speakers_[speaker].speed * delivery.speed);
  if (!feeling.sungSeconds.empty()) {
    // A tune keeps its intervals, and lasts as long as the face that hums it.
    throat.range = 1;
    // A phrase of 2 seconds that is to last 3 gets a stretch of 1.5. This drops the speeds of
    // speaker and delivery, but the shift in pitch stays.
    stretch = feeling.sungSeconds[speaker] / phrase.seconds();
  }
  const std::string path =
      speakers_[speaker].folder + '/' + feeling.name + '_' + std::to_string(take + 1) + ".mp3";
  const Finish finish{.level = feeling.level, .room = voiceRoom};
  // The phrase is captured as a copy, although it is a reference here, because the job can outlive
  // the reader. The path includes the take number, so each take has dice of its own.
  return {path, [=] { return finished(say(phrase, throat, stretch, Dice(path)), finish); }};
}

std::vector<Recording> VoiceReader::recordings() const {
  std::vector<Recording> recordings;
  for (const Feeling& feeling : feelings_) {
    for (std::size_t speaker = 0; speaker < speakers_.size(); ++speaker) {
      // A speaker with 0 takes is left out of this feeling.
      for (std::size_t take = 0; static_cast<double>(take) < feeling.takes[speaker]; ++take) {
        recordings.push_back(record(feeling, speaker, take));
      }
    }
  }
  return recordings;
}

}  // namespace jumblix::content::sound

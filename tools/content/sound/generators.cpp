/*
 * Turns script lines into generators, functions that make a signal for a given take. readGenerator
 * looks up the command and hands the line to its reader, which reads the options at once and
 * returns a lambda with copies of them, so the line is not needed later. Struck kinds set their
 * own length, while sustained ones lay out their sound over the length of the take. Random choices
 * come from the take's dice, so the order of the draws is part of the result.
 */
#include "content/sound/generators.hpp"

#include <array>

#include "content/sound/bodies.hpp"
#include "content/sound/filters.hpp"
#include "content/sound/instruments.hpp"

namespace jumblix::content::sound {
namespace {

using Kind = Generator::Kind;

constexpr std::size_t retuneEvery = 16;
constexpr double highestHertz = 9000;

// Runs from 0 to just below 1. The callers loop while the sample is below take.length, so a length
// of 0 never gets here to be divided by.
double placeOf(std::size_t sample, const Take& take) {
  return static_cast<double>(sample) / static_cast<double>(take.length);
}

/// A body that is hit. A hard blow is short and so reaches its high modes; it also rattles.
Generator readStrike(Line& line) {
  const Body& body = bodyNamed(line.subject());
  const double pitch = line.amount("pitch");
  const double ring = line.amount("ring");
  const double hard = line.amount("hard", 4);
  return {Kind::struck, [=](const Take& take) {
            const double hertz = pitch * take.tuning;
            // At 200 hertz and a hardness of 4 the blow lasts 1.25 milliseconds. The 3 extra
            // samples keep a very short one from vanishing.
            Signal blow(samplesIn(1 / (hertz * hard)) + 3, 1);
            // Two fades that meet in the middle turn the constant blow into a hump.
            fadeEdges(blow, secondsOf(blow.size() / 2), secondsOf(blow.size() / 2));
            Signal sound = resonate(body, blow, hertz, ring);

            Signal contact(samplesIn(std::min(ring / 4, 0.03)));
            // The rattle is measured against the peak of the ringing, so it keeps its proportion
            // however loudly the body answers.
            double strength = 0.6 * peakOf(sound);
            // Falls by 50 decibels over the contact; the added 1 avoids a division by zero when
            // that is empty.
            const double keep = fromDecibels(-50 / static_cast<double>(contact.size() + 1));
            for (float& sample : contact) {
              sample = static_cast<float>(take.dice.swing() * (strength *= keep));
            }
            // A harder blow rattles higher: for a pitch of 200 hertz, up to 1200 at a hardness of
            // 4 and 2400 at 8.
            cutAbove(contact, hertz * hard * 1.5);
            cutBelow(contact, hertz);
            mixInto(sound, contact);
            return sound;
          }};
}

/// A body that sticks and slips `rate` times a second: hinges, springs, ratchets.
Generator readCreak(Line& line) {
  const Body& body = bodyNamed(line.subject());
  const double pitch = line.amount("pitch");
  const double ring = line.amount("ring", 0.04);
  const Curve rate = line.glide("rate");
  return {Kind::random, [=](const Take& take) {
            Signal slips(take.length);
            for (std::size_t i = 0; i < take.length;) {
              slips[i] = static_cast<float>(1 + 0.3 * take.dice.swing());
              // The next slip is about 1 / rate seconds away, 50 milliseconds at a rate of 20. The
              // extra 1 moves on even when the gap comes to no samples.
              i += 1 + samplesIn((1 + 0.04 * take.dice.swing()) / rate.glideAt(placeOf(i, take)));
            }
            // Lone samples contain all frequencies alike, so this softens them before they drive
            // the body.
            cutAbove(slips, 3 * pitch * take.tuning);
            return resonate(body, slips, pitch * take.tuning, ring);
          }};
}

/// Noise in a band that may glide: air, cloth, snow. The higher `q`, the more it whistles.
Generator readNoise(Line& line) {
  const Curve band = line.glide("band");
  const double q = line.amount("q", 1);
  return {Kind::random, [=](const Take& take) {
            Signal sound(take.length);
            Filter first;
            Filter second;
            for (std::size_t i = 0; i < take.length; ++i) {
              // Tuning needs a tangent, so it is done only once in 16 samples. The filters keep
              // their state across it, so the sound runs on unbroken.
              if (i % retuneEvery == 0) {
                const double hertz = band.glideAt(placeOf(i, take)) * take.tuning;
                first.tune(hertz, q);
                second.tune(hertz, q / 2);
              }
              sound[i] = static_cast<float>(second.bandPass(first.bandPass(take.dice.swing())));
            }
            return sound;
          }};
}

/// A pitch that may glide and sway. Each overtone is `bright` times as strong as the one below.
Generator readTone(Line& line) {
  const Curve pitch = line.glide("pitch");
  const Curve bright = line.curve("bright", 0.15);
  const Curve vibrato = line.curve("vibrato", 0);
  const Curve sway = line.curve("sway", 0);
  return {Kind::periodic, [=](const Take& take) {
            Signal sound(take.length);
            double phase = 0;
            double swayPhase = 0;
            for (std::size_t i = 0; i < take.length; ++i) {
              const double place = placeOf(i, take);
              const double hertz = pitch.glideAt(place) * take.tuning;
              // The closed form of a geometric series of sines, held back where it would alias.
              const double ratio = std::min(bright.at(place), std::pow(0.1, hertz / highestHertz));
              // The root offsets the power that stronger overtones add, so brightness hardly
              // changes the level. The cap on the ratio, about 0.32 at 4500 hertz, brings
              // overtones near 9000 down to a tenth; being below 1, it also keeps the divisor
              // above zero.
              sound[i] = static_cast<float>(std::sqrt(1 - ratio * ratio) * std::sin(phase) /
                                            (1 - 2 * ratio * std::cos(phase) + ratio * ratio));
              // `sway` is the depth in semitones and `vibrato` the cycles per second; with a sway
              // of 0 the bend is 0 at any vibrato.
              const double bend = (fromSemitones(sway.at(place)) - 1) * std::sin(swayPhase);
              // Adding up small steps keeps the wave continuous while the pitch glides; a phase
              // computed from the time and the current pitch would jump.
              phase += fullTurn * hertz * (1 + bend) / sampleRate;
              swayPhase += fullTurn * vibrato.at(place) / sampleRate;
            }
            return sound;
          }};
}

/// A short ping whose pitch goes up by `rise` octaves as it dies, as a bubble's does.
Signal grain(double hertz, double seconds, double rise) {
  Signal sound(samplesIn(seconds));
  double phase = 0;
  for (std::size_t i = 0; i < sound.size(); ++i) {
    const double place = secondsOf(i) / seconds;
    // By the end the decay has reached exp(-6), about 0.0025.
    sound[i] = static_cast<float>(std::sin(phase) * std::exp(-6 * place));
    // A rise of 1 ends at twice the starting pitch, and however steep the rise, the pitch is held
    // to 18000 hertz.
    phase += fullTurn * std::min(hertz * std::exp2(rise * place), 2 * highestHertz) / sampleRate;
  }
  fadeEdges(sound, seconds / 30, seconds / 10);
  return sound;
}

/// Tiny pings at random, `rate` a second, within `spread` octaves: crumbs, sizzle, bubbles.
Generator readGrains(Line& line) {
  const Curve pitch = line.glide("pitch");
  const Curve rate = line.glide("rate");
  const double spread = line.number("spread", 0.8);
  const double ring = line.amount("ring", 0.005);
  const double rise = line.number("rise", 0);
  return {Kind::random, [=](const Take& take) {
            Signal sound(take.length);
            for (std::size_t i = 0; i < take.length;) {
              const double place = placeOf(i, take);
              // Size ties pitch to ring: a grain of size 2 sounds an octave lower and rings 1.41
              // times as long.
              const double size = std::exp2(spread * take.dice.swing());
              // The cube makes loud grains rare: a draw of 0.5 gives a strength of 0.275, one of
              // 0.9 gives 0.879.
              const double strength = 0.15 + std::pow(take.dice.unit(), 3);
              const double hertz = pitch.glideAt(place) * take.tuning / size;
              mixInto(sound, grain(hertz, ring * std::sqrt(size), rise), i, strength);
              // A draw of 0.5 leaves a gap of 1 / rate; the extra 1 keeps the loop moving when the
              // draw is 0.
              i += 1 + samplesIn(2 * take.dice.unit() / rate.glideAt(place));
            }
            return sound;
          }};
}

/// An instrument playing `keys`, one every `step` seconds, cut off after `ring` seconds more.
Generator readNotes(Line& line) {
  const Instrument& instrument = instrumentNamed(line.subject());
  const double step = line.number("step", 0);
  const double hold = line.amount("hold", 0.15);
  const double ring = line.amount("ring", 0.5);
  std::vector<Note> notes;
  // A drum's keys are not read. It gets a single C4, which eventsOf later replaces with the drum's
  // own key.
  for (const std::string& key : split(instrument.drumKey ? "C4" : line.text("keys"), ',')) {
    // With a step of 0 all notes start together, as a chord.
    notes.push_back({step * static_cast<double>(notes.size()), hold, parseKey(key)});
  }
  return {Kind::struck, [=](const Take& take) {
            std::vector<Note> tuned = notes;
            for (Note& note : tuned) {
              // Notes have whole keys, so the tuning is rounded to semitones: 1.06 moves them by 1
              // and 1.02 by 0.
              note.key += static_cast<int>(std::lround(12 * std::log2(take.tuning)));
            }
            Signal sound = play(instrument, tuned);
            // Four keys at a step of 0.2 with a ring of 0.5 last 3 * 0.2 + 0.5 = 1.1 seconds,
            // whether play returned more or less.
            sound.resize(samplesIn(notes.back().start + ring));
            fadeEdges(sound, 0, ring * 0.7);
            return sound;
          }};
}

struct GeneratorReader {
  std::string_view name;
  Generator (*read)(Line&);
};

// A new command needs a reader function and a row here; the name is the word that the script uses.
constexpr auto readers = std::to_array<GeneratorReader>({
    {"strike", readStrike},
    {"creak", readCreak},
    {"noise", readNoise},
    {"tone", readTone},
    {"grains", readGrains},
    {"notes", readNotes},
});

}  // namespace

Generator readGenerator(Line& line) {
  return rowNamed(readers, line.command(), "command").read(line);
}

}  // namespace jumblix::content::sound

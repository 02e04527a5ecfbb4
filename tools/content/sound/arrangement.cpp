/*
 * Turns the sections and tracks of a song into a stereo loop. For each track, render has notesOf
 * walk the form, repeat the track's row through each section and turn places in bars into seconds;
 * the instrument's signal is then evened in level, panned and mixed in. Filtering, room and
 * wrapping follow on the finished mix, and levelling comes last because they alter the loudness.
 * One set of dice runs through all tracks in turn, so an extra draw, or a track added in front,
 * changes the unevenness of the notes after it.
 */
#include "content/sound/arrangement.hpp"

#include <algorithm>

#include "content/sound/filters.hpp"
#include "content/sound/loudness.hpp"

namespace jumblix::content::sound {
namespace {

constexpr double beatsPerBar = 4;
constexpr double tolerance = 1e-6;

constexpr int plainVelocity = 78;
constexpr int beatAccent = 6;
constexpr int softDrop = 22;
constexpr double velocitySpread = 4;
constexpr double latenessSeconds = 0.005;
constexpr double strumSeconds = 0.007;

constexpr double rumbleHertz = 40;
constexpr double hallWet = 0.17;
constexpr double hallSeconds = 1.1;

// Swing delays a place most at the middle of a beat and not at all on it. At tempo 120 with swing
// 1/6, bar 0.125 is beat 0.5, which moves to 0.667 and sounds at 0.333 seconds. The tolerance
// keeps a place that rounding left just short of a beat from counting as the end of the beat
// before.
double secondsAt(double bars, const Arrangement& song) {
  double beat = 0;
  const double part = std::modf(bars * beatsPerBar + tolerance, &beat);
  const double swung = part + song.swing * 2 * std::min(part, 1 - part);
  return (beat + swung) * 60 / song.tempo;
}

// Takes the last chord that has begun by then, which relies on steps sorted by start. There must
// be at least one chord, and the first also serves any time before its own start.
Chord chordAt(const Section& section, double bars) {
  const Step* current = &section.chords.steps.front();
  for (const Step& step : section.chords.steps) {
    if (step.start <= bars + tolerance) current = &step;
  }
  return parseChord(current->text);
}

// Accents add up: before the random part, the first beat of a bar gets 78 + 6 + 6 = 90, the other
// beats 84 and places between beats 78.
int velocityOf(const Step& step, Dice& dice) {
  const auto falls = [&](double every) {
    return std::fmod(step.start + tolerance, every) < 2 * tolerance;
  };
  return plainVelocity + (falls(1 / beatsPerBar) ? beatAccent : 0) + (falls(1) ? beatAccent : 0) -
         (step.text == "o" ? softDrop : 0) + static_cast<int>(velocitySpread * dice.swing());
}

/// The steps of a row, repeated to the length of the section.
std::vector<Step> stepsIn(const Section& section, const std::string& name) {
  const auto row = section.rows.find(name);
  // A section without this row leaves the track silent there.
  if (row == section.rows.end()) return {};
  std::vector<Step> steps;
  for (int bar = 0; bar < section.chords.bars; bar += row->second.bars) {
    for (Step step : row->second.steps) {
      step.start += bar;
      steps.push_back(std::move(step));
    }
  }
  return steps;
}

}  // namespace

// Swing can be ignored, as sections last whole bars: 8 bars at tempo 120 take 16 seconds.
double Arrangement::seconds() const {
  int bars = 0;
  for (const Section& section : form) bars += section.chords.bars;
  return bars * beatsPerBar * 60 / tempo;
}

std::vector<Note> Arrangement::notesOf(const Track& track, Dice& dice) const {
  std::vector<Note> notes;
  const auto add = [&](const Step& step, const Chord& chord, int firstBar) {
    const double start = secondsAt(firstBar + step.start, *this);
    // Taken as the difference of two swung times, so that a note still ends where the next step
    // begins, apart from the hold.
    const double length = secondsAt(firstBar + step.start + step.length, *this) - start;
    // The song's transposition is taken off the floor here and added to the keys below, so the
    // chord still sounds from the track's floor up. With floor 60 and transpose 2, keys are sought
    // from 58 and sound from 60.
    std::vector<int> keys = keysOf(step.text, chord, track.floor - transpose);
    if (track.instrument->drumKey) keys.resize(1);
    // Sorted so that the strum runs from the lowest key to the highest.
    std::ranges::sort(keys);
    double late = latenessSeconds * dice.unit();
    for (const int key : keys) {
      // Lateness is taken off the length, so all keys of a chord end together however late each
      // began.
      notes.push_back({start + late, length * track.hold - late, key + transpose + track.transpose,
                       velocityOf(step, dice)});
      late += strumSeconds;
    }
  };
  int firstBar = 0;
  int place = 0;
  for (const Section& section : form) {
    // The count must stay on the left: it advances the place for every section, even when the
    // track plays everywhere.
    if (std::ranges::count(track.places, ++place) > 0 || track.places.empty()) {
      for (const Step& step : stepsIn(section, track.row)) {
        add(step, chordAt(section, step.start), firstBar);
      }
    }
    firstBar += section.chords.bars;
  }
  return notes;
}

// The dice come by value, so a caller's own are not advanced.
Audio Arrangement::render(Dice dice) const {
  Audio audio{{Signal(), Signal()}};
  for (const Track& track : tracks) {
    const Signal played = play(*track.instrument, notesOf(track, dice));
    // The font's instruments differ widely in level; evening them out makes the gains the mix.
    const double gain = fromDecibels(songLoudness + track.gain - overallLoudness(played));
    // Spreads pan over a quarter circle to keep the power constant: -1 gives gains 1 and 0, the
    // centre 0.707 each.
    const double angle = (track.pan + 1) * std::numbers::pi / 4;
    mixInto(audio.channels[0], played, 0, gain * std::cos(angle));
    mixInto(audio.channels[1], played, 0, gain * std::sin(angle));
  }
  int ear = 0;
  for (Signal& channel : audio.channels) {
    cutBelow(channel, rumbleHertz);
    addRoom(channel, {.wet = hallWet, .seconds = hallSeconds, .variant = ear++});
    wrapAround(channel, samplesIn(seconds()));
  }
  // The qualifier is needed because the member named level hides the function.
  sound::level(audio, overallLoudness, songLoudness + level);
  return audio;
}

}  // namespace jumblix::content::sound

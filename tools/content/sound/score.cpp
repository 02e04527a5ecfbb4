/*
 * Turns the written notes of a song into steps with times and into MIDI keys. Row::append splits a
 * line at its bar lines and appendBar places the steps, keeping their text unread; keysOf later
 * gives that text its keys, over a chord that parseChord has read.
 */
#include "content/sound/score.hpp"

#include <algorithm>
#include <array>

#include "content/sound/instruments.hpp"
#include "content/sound/script.hpp"

namespace jumblix::content::sound {
namespace {

constexpr int octave = 12;

struct ChordKind {
  std::string_view name;
  Chord shape;
};

// Each shape lists root, third, fifth and seventh; parseChord replaces the root. A seventh of 12
// means that there is none, and "6" keeps its sixth in that place.
constexpr auto chordKinds = std::to_array<ChordKind>({
    {"", {0, 4, 7, 12}},
    {"m", {0, 3, 7, 12}},
    {"6", {0, 4, 7, 9}},
    {"7", {0, 4, 7, 10}},
    {"m7", {0, 3, 7, 10}},
    {"maj7", {0, 4, 7, 11}},
    {"sus", {0, 5, 7, 12}},
    {"dim", {0, 3, 6, 9}},
});

/// The lowest key from `floor` upwards that has the given pitch class.
int keyAbove(int floor, int pitchClass) {
  // The remainder of a negative number is negative in C++, hence the second one. From 55 up to
  // pitch class 0: -55 % 12 is -7, which becomes 5, and the key is 60.
  return floor + ((pitchClass - floor) % octave + octave) % octave;
}

int intervalOf(std::string_view degree, const Chord& chord) {
  struct Degree {
    std::string_view name;
    int interval;
  };
  const auto degrees = std::to_array<Degree>({{"5,", chord.fifth - octave},
                                              {"1", 0},
                                              {"3", chord.third},
                                              {"5", chord.fifth},
                                              {"7", chord.seventh},
                                              {"8", octave},
                                              {"10", chord.third + octave},
                                              {"12", chord.fifth + octave}});
  return rowNamed(degrees, degree, "degree").interval;
}

void appendBar(Row& row, std::span<const std::string> words) {
  if (words.empty()) throw std::invalid_argument("a bar is empty; a silent one is \".\"");
  const double length = 1 / static_cast<double>(words.size());
  double start = row.bars++;
  for (const std::string& word : words) {
    if (word == "-") {
      Step* held = row.steps.empty() ? nullptr : &row.steps.back();
      // Only a step that ends right here can be held, also across a bar line: in "E5 - . -" the
      // last "-" is refused. The tolerance is for shares such as 1/3, which do not add up exactly.
      if (!held || held->start + held->length < start - 1e-6) {
        throw std::invalid_argument("\"-\" has nothing to hold");
      }
      held->length += length;
    } else if (word != ".") {
      row.steps.push_back({start, length, word});
    }
    start += length;
  }
}

}  // namespace

Chord parseChord(std::string_view text) {
  const int root = takePitchClass(text);
  Chord chord = rowNamed(chordKinds, text, "kind of chord").shape;
  chord.root = root;
  return chord;
}

void Row::append(std::span<const std::string> words) {
  // A bar line at the very end leaves an empty bar behind it, which appendBar refuses.
  for (auto first = words.begin();;) {
    const auto barLine = std::find(first, words.end(), "|");
    appendBar(*this, {first, barLine});
    if (barLine == words.end()) return;
    first = barLine + 1;
  }
}

std::vector<int> keysOf(const std::string& step, const Chord& chord, int floor) {
  if (step == "x" || step == "o") {
    // Every tone in the same octave: the inversions that result move little from chord to chord.
    std::vector<int> keys;
    // Over a floor of 55, C gives 60, 64 and 55, and G7 gives 55, 59, 62 and 65.
    for (const int interval : {0, chord.third, chord.fifth, chord.seventh}) {
      if (interval != octave) keys.push_back(keyAbove(floor, chord.root + interval));
    }
    return keys;
  }
  if (step.front() >= '0' && step.front() <= '9') {
    // The root is placed first and the interval counted from it, so "3" lies above "1". Over a
    // floor of 55, C has "1" at 60, "10" at 76 and "5," at 55.
    return {keyAbove(floor, chord.root) + intervalOf(step, chord)};
  }
  return {parseKey(step)};
}

}  // namespace jumblix::content::sound

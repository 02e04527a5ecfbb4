#pragma once

#include <span>
#include <string>
#include <vector>

// The note format of songs. A row is bars with `|` between them, and the steps of a bar share its
// time evenly: eight steps are quavers, three are triplets.
namespace jumblix::content::sound {

struct Chord {
  /// C is 0.
  int root = 0;
  /// In semitones above the root; a plain triad has the octave for its seventh.
  int third = 4;
  int fifth = 7;
  int seventh = 12;
};

/// Reads "C", "F#m", "G7", "Bbmaj7" and the like. Throws std::invalid_argument.
Chord parseChord(std::string_view text);

/// A step that sounds, together with the `-` steps that hold it. Times are in bars.
struct Step {
  double start = 0;
  double length = 0;
  std::string text;
};

struct Row {
  std::vector<Step> steps;
  int bars = 0;

  /// Adds the bars of one line.
  void append(std::span<const std::string> words);
};

/// The keys that a step plays over a chord: a note ("E5"), a degree of the chord (1, 3, 5, 7, 8,
/// 10, 12, or 5, for the fifth below), or the whole chord ("x", or softly "o"). Chords are built
/// upwards from the key `floor`.
std::vector<int> keysOf(const std::string& step, const Chord& chord, int floor);

}  // namespace jumblix::content::sound

#pragma once

#include <map>
#include <string>
#include <vector>

#include "content/sound/instruments.hpp"
#include "content/sound/score.hpp"

namespace jumblix::content::sound {

/// A stretch of a song, as long as its chords. A shorter row repeats until the section ends.
struct Section {
  std::string name;
  Row chords;
  std::map<std::string, Row> rows;
};

/// An instrument that plays one row of the sections.
struct Track {
  std::string row;
  const Instrument* instrument = nullptr;
  /// The places in the form at which it plays, counted from 1; none means all.
  std::vector<double> places;
  /// The lowest key of its chords.
  int floor = 60;
  /// In semitones.
  int transpose = 0;
  /// The share of its step for which a note is held.
  double hold = 0.9;
  /// In decibels beside the other tracks.
  double gain = 0;
  /// From -1 (left) to 1 (right).
  double pan = 0;
};

/// One way of playing a song's sections, in four beats to the bar, as a loop.
struct Arrangement {
  std::vector<Section> form;
  std::vector<Track> tracks;
  /// Beats a minute.
  double tempo = 120;
  /// How late the second quaver of each beat comes, as a share of the beat; 1/6 is a full shuffle.
  double swing = 0;
  int transpose = 0;
  /// In decibels above the loudness of other songs.
  double level = 0;

  double seconds() const;
  /// What a track plays, with a player's accents and small unevenness.
  std::vector<Note> notesOf(const Track& track, Dice& dice) const;
  Audio render(Dice dice) const;
};

}  // namespace jumblix::content::sound

/*
 * Turns the lines of a song script into sections, and then into songs whose tracks name the rows
 * to play. Rows go to the last section and tracks to the last song, so the order of lines matters,
 * and no row is taken once a song has begun. Mistakes found here are thrown as
 * std::invalid_argument during reading, while sound is made only when a recording is rendered.
 */
#include "content/sound/songs.hpp"

#include "content/sound/audio_file.hpp"

namespace jumblix::content::sound {
namespace {

// A row's bars must divide those of the chords: over 8 bars of chords a row of 4 passes, while one
// of 3 leaves 2 bars over and is refused.
void checkLengths(const Section& section) {
  if (section.chords.steps.empty()) throw std::invalid_argument(section.name + " has no chords");
  for (const auto& [name, row] : section.rows) {
    if (section.chords.bars % row.bars != 0) {
      throw std::invalid_argument(name + " has " + std::to_string(row.bars) +
                                  " bars, which do not fit the chords of " + section.name);
    }
  }
}

}  // namespace

std::vector<Recording> SongReader::recordings() const {
  std::vector<Recording> recordings;
  for (const Song& song : songs_) {
    // The job holds its own copy of the song, since the reader may be gone when it renders. The
    // path seeds the dice, so the random draws repeat at each rendering but change with the path.
    recordings.push_back({song.path, [song] { return song.arrangement.render(Dice(song.path)); }});
  }
  return recordings;
}

void SongReader::readLine(Line& line) {
  if (line.command() == "section") {
    beginSection(line);
  } else if (line.command() == "song") {
    beginSong(line);
  } else if (line.command() == "track" && !songs_.empty()) {
    addTrack(line);
  } else if (songs_.empty() && !sections_.empty()) {
    readRow(line);
  } else {
    throw std::invalid_argument("rows belong under a section, and tracks under a song");
  }
}

void SongReader::finish() {
  for (const Song& song : songs_) {
    if (song.arrangement.tracks.empty()) throw std::invalid_argument(song.path + " has no tracks");
  }
}

void SongReader::readRow(const Line& line) {
  Section& section = sections_.back();
  const bool isChords = line.command() == "chords";
  Row& row = isChords ? section.chords : section.rows[line.command()];
  // The first line for a borrowed row clears it and strikes its name off the list, so that a
  // second line for the same row adds to the first.
  if (std::erase(borrowed_, line.command()) > 0) row = {};
  row.append(line.words());
  // Reading every step now reports a wrong one with its line.
  for (const Step& step : row.steps) {
    if (isChords) {
      parseChord(step.text);
    } else {
      keysOf(step.text, {}, 0);
    }
  }
}

void SongReader::beginSection(Line& line) {
  Section section;
  // The copy brings the other section's name along, so the new name has to be set afterwards.
  if (line.has("like")) section = rowNamed(sections_, line.text("like"), "section");
  section.name = line.subject();
  borrowed_ = {"chords"};
  for (const auto& [name, row] : section.rows) borrowed_.push_back(name);
  sections_.push_back(std::move(section));
}

void SongReader::beginSong(Line& line) {
  formatOf(line.subject());
  Arrangement arrangement{.tempo = line.amount("tempo"),
                          .swing = line.number("swing", 0),
                          .transpose = static_cast<int>(line.number("transpose", 0)),
                          .level = line.number("level", 0)};
  for (const std::string& name : split(line.text("form"), ',')) {
    arrangement.form.push_back(rowNamed(sections_, name, "section"));
    checkLengths(arrangement.form.back());
  }
  songs_.push_back({line.subject(), std::move(arrangement)});
}

void SongReader::addTrack(Line& line) {
  if (line.words().size() != 2) throw std::invalid_argument("track takes a row and an instrument");
  Track track{.row = line.words()[0],
              .instrument = &instrumentNamed(line.words()[1]),
              .places = line.numbers("in"),
              .transpose = static_cast<int>(line.number("transpose", 0)),
              .gain = line.number("gain", 0),
              .pan = line.number("pan", 0)};
  if (line.has("from")) track.floor = parseKey(line.text("from"));
  track.hold = line.amount("hold", track.hold);

  Arrangement& arrangement = songs_.back().arrangement;
  // A trial run with throwaway dice; it needs the song's form, which beginSong has already filled
  // in.
  Dice dice(track.row);
  if (arrangement.notesOf(track, dice).empty()) {
    throw std::invalid_argument("the row " + track.row + " gives this track nothing to play");
  }
  arrangement.tracks.push_back(std::move(track));
}

}  // namespace jumblix::content::sound

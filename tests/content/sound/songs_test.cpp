/*
 * Turns a small song script into notes and sound and checks both. arrange puts song and track
 * options into a fixed script with two sections; notesOf and keysIn then list what the first track
 * plays, without rendering, while the later tests render audio or play notes directly. Randomness
 * comes from a Dice with a fixed seed, so a repeated call gives the same result.
 */
#include "content/sound/songs.hpp"

#include <gmock/gmock.h>

#include "content/sound/hearing.hpp"
#include "content/sound/loudness.hpp"

namespace jumblix::content::sound {
namespace {

using testing::ElementsAre;

// A bar takes two seconds.
Arrangement arrange(const std::string& songOptions, const std::string& track) {
  // The first section has two bars: C fills one, Am and F#7 share the other. The second takes over
  // its chords and brings a tune of its own.
  SongReader reader;
  reader.read({"test", R"(section one
                            chords  C | Am F#7
                            tune    A4 - . Bb4 | - C5 D5 . . . . .   # held over the bar line
                            bass    1 5,
                            chord   x
                          section two like=one
                            tune    E5
                          song a.mp3 tempo=120 )" +
                           songOptions + "\ntrack " + track});
  return reader.songs().at(0).arrangement;
}

// The dice are made anew for each call, so that the notes do not depend on earlier calls.
std::vector<Note> notesOf(const Arrangement& song) {
  Dice dice("test");
  return song.notesOf(song.tracks.at(0), dice);
}

std::vector<int> keysIn(const Arrangement& song) {
  std::vector<int> keys;
  for (const Note& note : notesOf(song)) keys.push_back(note.key);
  return keys;
}

TEST(Songs, StepsShareTheirBarAndSwingDelaysTheOffbeats) {
  const std::vector<Note> notes = notesOf(arrange("form=one swing=.1", "tune flute hold=1"));
  // Bar one has four steps of 0.5 s, bar two eight of 0.25 s. Swing moves the offbeats by a tenth
  // of a beat, 0.05 s: 2.25 becomes 2.3 and 2.75 becomes 2.8, for ends as well as starts.
  const std::vector<std::pair<double, double>> spans{{0, 1}, {1.5, 2.3}, {2.3, 2.5}, {2.5, 2.8}};
  ASSERT_EQ(notes.size(), spans.size());
  for (std::size_t i = 0; i < spans.size(); ++i) {
    // A start may stray by a few milliseconds, but the end is held to one, so the length has to
    // make up for the shift.
    EXPECT_NEAR(notes[i].start, spans[i].first, 0.006);
    EXPECT_NEAR(notes[i].start + notes[i].length, spans[i].second, 0.001);
  }
}

TEST(Songs, ShortRowsRepeatAndFollowTheChords) {
  // The one-bar row is used for both bars. In the first, 1 is the C above F2, 48, and the comma
  // puts the 5 an octave down, from 55 to 43. In the second, the 1 falls on Am and the 5 on F#7.
  EXPECT_THAT(keysIn(arrange("form=one", "bass tuba from=F2")), ElementsAre(48, 43, 45, 37));
  // The single x strikes once a bar, so F#7, which enters in mid-bar, is not heard. The chord
  // tones are stacked upwards from G3, 55.
  EXPECT_THAT(keysIn(arrange("form=one", "chord harp from=G3")),
              ElementsAre(55, 60, 64, 57, 60, 64));
}

TEST(Songs, ATrackPlaysOnlyInItsPlacesOfTheForm) {
  const Arrangement song = arrange("form=one,two,one transpose=2", "tune flute in=2");
  // E5 is 76, two more with transpose, and its one-bar row sounds twice. Section one takes 4 s, so
  // the second place starts there.
  EXPECT_THAT(keysIn(song), ElementsAre(78, 78));
  EXPECT_NEAR(notesOf(song).at(0).start, 4, 0.006);
}

TEST(Songs, SoundInTuneLoopAndDoNotDependOnWhatWasPlayedBefore) {
  const Arrangement song = arrange("form=one", "tune ocarina");
  const Audio audio = song.render(Dice("test"));
  EXPECT_EQ(audio.frames(), samplesIn(4));
  EXPECT_NEAR(strongestHertz(audio.channels.at(1), 0.4), 440, 8);
  EXPECT_NEAR(overallLoudness(audio.channels.at(0)), songLoudness, 2);

  // Its last note rings on into its beginning.
  const Audio other = arrange("form=two", "tune ocarina hold=1").render(Dice("other"));
  // The last note is held to the end of the song, so what still rings must be found in the first
  // samples.
  EXPECT_GT(peakOf(std::span(other.channels.at(0)).first(100)), 0.01);
  EXPECT_TRUE(song.render(Dice("test")).channels == audio.channels);
}

TEST(Songs, ANoteHeldTooLongDoesNotCutOffItsRepeat) {
  const std::vector<Note> notes{{.start = 0, .length = 0.6}, {.start = 0.5, .length = 2}};
  const Signal played = play(instrumentNamed("organ"), notes);
  // Without this length the subspan below would start beyond the end.
  ASSERT_GT(played.size(), samplesIn(2.4));
  // The notes share a key and overlap from 0.5 to 0.6; the end of the first must leave the second
  // sounding, even at 2 s.
  EXPECT_GT(peakOf(std::span(played).subspan(samplesIn(2))), peakOf(played) / 4);
}

TEST(Songs, AFaultNamesItsLineAndReason) {
  const std::string start = "section a\nchords C | F | G\n";
  const std::string song = "song a.mp3 tempo=90 form=a\n";
  const std::vector<BadSource> sources{
      {"chords Cx", "test:3: there is no kind of chord \"x\""},
      {"tune C4 H4", "test:3: \"H4\" does not start with a note"},
      {"tune C4 . -", "test:3: \"-\" has nothing to hold"},
      {"tune C4 | C4\n" + song, "test:4: tune has 2 bars, which do not fit the chords of a"},
      {song + "track tune kazoo", "test:4: there is no instrument \"kazoo\""},
      {song + "track tune flute", "test:4: the row tune gives this track nothing to play"},
      {song, "test: a.mp3 has no tracks"},
  };
  for (const auto& [text, complaint] : sources) {
    EXPECT_EQ(complaintOf(SongReader(), start + text), complaint);
  }
}

}  // namespace
}  // namespace jumblix::content::sound

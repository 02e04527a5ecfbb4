/*
 * Loads a sport's two songs under fixed names and fades from one to the other, so load has to come
 * before either is played.
 */
#include "sports/room/sport_music.hpp"

#include "foundation/folders.hpp"
#include "sports/sport_catalogue.hpp"

namespace jumblix::sports {
namespace {

constexpr const char* mainSong = "main_song";
constexpr const char* scoreSong = "score_song";
constexpr double mainSongVolume = 0.4;
constexpr int forEver = -1;

}  // namespace

void SportMusic::load(const SportRecord& sport) {
  unload();
  const SportSong song = getSportSong(sport);
  songs_.loadSounds(soundsCommonDir, {{mainSong, song.part1}, {scoreSong, song.part2}});
}

void SportMusic::playMainSong() {
  // The main song is in the list too: on a restart, the copy still playing fades for 600 ms under
  // the new one.
  for (const char* song : {scoreSong, mainSong}) {
    if (songs_.isSoundPlaying(song)) songs_.stopSound(song, {.fadeOut = 600ms});
  }
  songs_.playSound(mainSong, {.loops = forEver, .volume = mainSongVolume});
}

void SportMusic::playScoreSong() {
  songs_.stopSound(mainSong, {.fadeOut = 2500ms});
  songs_.playSound(scoreSong, {.loops = forEver, .delay = 500ms});
}

}  // namespace jumblix::sports

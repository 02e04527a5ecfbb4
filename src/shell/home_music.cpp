/*
 * Follows the scene changes with one looping song, and uses plays_ to tell whether to start it or
 * just move its volume.
 */
#include "shell/home_music.hpp"

#include "foundation/folders.hpp"

namespace jumblix {
namespace {

constexpr auto song = "home_song";
constexpr Millis volumeFade = 1500ms;
constexpr double dressingRoomVolume = 0.6;

}  // namespace

HomeMusic::HomeMusic(const Services& services)
    : sounds_(services, soundsCommonDir,
              {{.id = song,
                .fileName = "song_home.mp3",
                .isStream = true,
                .reserveChannel = getReservedChannel(Reservation::homeMusic)}}) {}

void HomeMusic::handleNavigationMusic(SceneID scene, RoomID room) {
  if (scene == SceneID::game) return enterRoom(room);

  const bool silent = scene == SceneID::parents || scene == SceneID::moreApps;
  const double volume = silent ? 0 : 1;
  // Silent scenes turn it down to 0 and do not stop it, so it goes on from there without a
  // restart.
  if (plays_) return sounds_.setVolume(song, volume, volumeFade);
  sounds_.playSound(song, {.loops = -1, .volume = volume, .fadeIn = silent ? 0ms : 500ms});
  plays_ = true;
}

void HomeMusic::enterRoom(RoomID room) {
  if (room == RoomID::dressing) return sounds_.setVolume(song, dressingRoomVolume, volumeFade);
  sounds_.stopSound(song, {.fadeOut = 400ms});
  // The next scene outside the game sees this and starts the song again with playSound.
  plays_ = false;
}

}  // namespace jumblix

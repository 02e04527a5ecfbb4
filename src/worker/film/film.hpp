#pragma once

#include <memory>
#include <optional>
#include <span>

#include "platform/outside/shared_memory.hpp"
#include "worker/film/pictures.hpp"
#include "worker/film/sound_track.hpp"

namespace jumblix {

/// A film that the game plays, from its bytes: its pictures, as they are asked for by time, and
/// its sound, read on from where it was last sought.
class Film {
public:
  /// Null when the bytes hold no film whose pictures can be shown at no more pixels than that.
  static std::unique_ptr<Film> open(SharedMemory bytes, std::int64_t maxPixels);

  Millis duration() const { return pictures_.duration(); }
  int width() const { return width_; }
  int height() const { return height_; }
  bool hasSound() const { return hasSound_; }

  /// The picture due at that time, at that size; false when there is none yet.
  bool picture(Millis time, int width, int height, std::span<std::byte> into);

  struct Sound {
    int rate = 0;  ///< 0 when there is no sound to be had.
    std::size_t count = 0;
    Millis start{};  ///< When the first of them is due.
  };
  /// The samples that follow those last read, or those from `from` on.
  Sound sound(std::optional<Millis> from, std::span<StereoSample> into);

private:
  Film(SharedMemory bytes, std::unique_ptr<Track> track);

  SharedMemory bytes_;  // Read by the tracks.
  int width_;
  int height_;
  bool hasSound_;
  Pictures pictures_;
  std::unique_ptr<SoundTrack> sound_;
  bool soundFailed_ = false;
};

}  // namespace jumblix

#pragma once

#include "foundation/sounds/sound_table.hpp"

namespace jumblix {
struct SportRecord;
}

namespace jumblix::sports {

/// A sport's two songs: one for the play, and one under the end pop-up.
class SportMusic {
public:
  explicit SportMusic(const Services& services) : songs_(services) {}

  /// Silences the last sport's at once.
  void load(const SportRecord& sport);
  /// From its beginning, while whatever was playing fades.
  void playMainSong();
  void playScoreSong();
  void unload() { songs_.unloadSounds(); }

private:
  SoundTable songs_;
};

}  // namespace jumblix::sports

#pragma once

#include "foundation/sounds/sound_table.hpp"
#include "sports/folders.hpp"

namespace jumblix::sports {

/// Adds "footstep1" to "footstep4", which the character's actions ask for.
inline void loadFootsteps(SoundTable& sounds) {
  sounds.loadSounds(sportsSoundsDir, {{"footstep1", "step1.mp3"},
                                      {"footstep2", "step2.mp3"},
                                      {"footstep3", "step3.mp3"},
                                      {"footstep4", "step4.mp3"}});
}

}  // namespace jumblix::sports

#pragma once

#include <string>

#include "foundation/maths/random_table.hpp"
#include "foundation/sounds/sound_table.hpp"

namespace jumblix::kitchen {

inline const std::string kitchenSoundsDir = "zSounds/kitchen/";
inline const std::string commonSoundsDir = kitchenSoundsDir + "zCommon/";

/// Like sounds in the files `stem`1.mp3, `stem`2.mp3 and so on, played in a shuffled order. It
/// loads them into a table that must outlive it, where their ids are `stem` and the number.
class SoundFamily {
public:
  SoundFamily(const Platform& platform, SoundTable& table, std::string_view dir, std::string stem,
              int count);

  void play(PlayParams params = {});

private:
  SoundTable& table_;
  std::string stem_;
  RandomTable<int> bag_;
};

}  // namespace jumblix::kitchen

/*
 * Loads a numbered run of sounds and plays them by drawing numbers from a random table.
 */
#include "kitchen/sound_family.hpp"

namespace jumblix::kitchen {

SoundFamily::SoundFamily(const Platform& platform, SoundTable& table, std::string_view dir,
                         std::string stem, int count)
    : table_(table), stem_(std::move(stem)), bag_(createRandomTable(platform, count)) {
  std::vector<SoundDef> members;
  // Ids count from 1, so stem "food_drag" with count 3 gives food_drag1 to food_drag3. The
  // parameter has been moved from; read stem_.
  for (int number = 1; number <= count; ++number) {
    const std::string id = stem_ + std::to_string(number);
    members.push_back({id, id + ".mp3"});
  }
  table_.loadSounds(dir, members);
}

void SoundFamily::play(PlayParams params) {
  table_.playSound(stem_ + std::to_string(bag_.giveRandomValue()), std::move(params));
}

}  // namespace jumblix::kitchen

#pragma once

#include <optional>
#include <string_view>

#include "foundation/maths/random_table.hpp"
#include "foundation/sounds/sound_table.hpp"
#include "rig/actions/action_sounds.hpp"

namespace jumblix::dressing {

/// The room's sound table, and the choice among sounds that have variants.
class RoomSounds {
public:
  explicit RoomSounds(const Services& services);

  void play(std::string_view id) { table_.playSound(id); }
  void playClothesOn();
  void playDoorClose();
  const ActionSounds& forActions() const { return forActions_; }

  /// The clothes rustle when a finger scrolls them fast enough.
  void beginScroll() { previousY_.reset(); }
  void scrollTo(double fingerY);

private:
  void playVariant(std::string_view prefix, RandomTable<int>& bag);

  SoundTable table_;
  RandomTable<int> clothesOnTable_;
  RandomTable<int> clothesScrollTable_;
  RandomTable<int> doorCloseTable_;
  std::optional<double> previousY_;
  Lifetime life_;
  ActionSounds forActions_;
};

}  // namespace jumblix::dressing

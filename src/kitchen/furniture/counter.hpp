#pragma once

#include "kitchen/room_context.hpp"
#include "kitchen/sound_family.hpp"

namespace jumblix::kitchen {

/// The counter in front of the character, with the plate and the place of the glass.
class Counter {
public:
  explicit Counter(const RoomContext& room);

  Group& glassGroup() const { return *glassGroup_; }

  /// Moves a food into the counter's layer, behind the glass, and leaves it to fall.
  void receive(Food& food) const;
  /// For a zoom, which takes the counter out of view but would leave the straw sticking up.
  void hideGlass() const;
  void showGlass() const;

private:
  void addStrips();
  void addPlate();
  Point glassHome() const;

  const RoomContext& room_;
  Group& layer_;
  Handle<Group> glassGroup_;
  SoundTable sounds_;
  SoundFamily bounce_;
  SoundFamily plateHard_;
  Lifetime life_;
};

}  // namespace jumblix::kitchen

#pragma once

#include "foundation/maths/axis.hpp"
#include "kitchen/room_context.hpp"
#include "kitchen/sound_family.hpp"

namespace jumblix::kitchen {

/// The unseen walls. Zoomed out they keep foods in the room, and one far below it removes what has
/// fallen through. Zoomed in they all stand far off, and all remove.
class Walls {
public:
  explicit Walls(const RoomContext& room);

  /// In place of the present ones.
  void addWalls(bool zoomedIn);

private:
  enum class Kind { bounces, removes, stopsLooseFoods };

  void addZoomedOutWalls();
  void addZoomedInWalls();
  /// `face` is the axis along which it is hit.
  void addWall(const Rect& bounds, Axis face, Kind kind);
  void removeSoon(const Node& node);
  void sweep(const Rect& area);
  void sweepOutside();

  const RoomContext& room_;
  Owned<Group> group_;
  SoundTable sounds_;
  SoundFamily hitBorders_;
  Lifetime life_;
};

}  // namespace jumblix::kitchen

#pragma once

#include "foundation/sounds/sound_table.hpp"
#include "shell/room_id.hpp"
#include "shell/scene_id.hpp"

namespace jumblix {

/// The song of the menus, on its reserved channel.
class HomeMusic {
public:
  /// The channel must have been reserved.
  explicit HomeMusic(const Services& services);

  /// Starts, stops or fades it as the entering scene needs. `room` counts for the game scene only.
  void handleNavigationMusic(SceneID scene, RoomID room);

private:
  void enterRoom(RoomID room);

  SoundTable sounds_;
  bool plays_ = false;
};

}  // namespace jumblix

#pragma once

#include "foundation/sounds/sound_table.hpp"
#include "shell/char_portrait.hpp"
#include "shell/nav_scene.hpp"
#include "shell/room_id.hpp"

namespace jumblix {

/// Three large buttons: the dressing room, with the current character on it, the gym and the
/// kitchen.
class RoomSelectScene : public NavScene {
public:
  RoomSelectScene(const Shell& shell, Group& view, Portrait portrait);

private:
  void create() override;
  bool backFunction(BackSource /*source*/) override { return !acceptsTouches(); }

  bool acceptsTouches() const { return entered() && !chosen_; }
  void makeButton(Node& button, double x, RoomID room);
  void choose(RoomID room);

  Portrait portrait_;
  bool chosen_ = false;
  SoundTable sounds_;
};

}  // namespace jumblix

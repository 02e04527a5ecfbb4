#pragma once

#include "foundation/sounds/sound_table.hpp"
#include "shell/nav_scene.hpp"

namespace jumblix {

class SheetInfo;

/// Two switches, each saved at once: the sports' demonstrations, and vegetarian food only.
class SettingsScene : public NavScene {
public:
  SettingsScene(const Shell& shell, Group& view);

  struct Option;

private:
  void create() override;
  void addTickBox(const SheetInfo& sheet, const Option& option, Point place);

  SoundTable sounds_;
};

}  // namespace jumblix

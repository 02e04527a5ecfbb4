#pragma once

#include "characters/character_data.hpp"
#include "characters/dressing_data.hpp"
#include "foundation/foundation.hpp"
#include "kitchen/food_data.hpp"
#include "rig/character.hpp"
#include "shell/game_data.hpp"
#include "shell/language.hpp"
#include "shell/menus/parent_lock.hpp"
#include "shell/more_apps/more_apps.hpp"
#include "shell/navigation.hpp"
#include "sports/sports_data.hpp"

namespace jumblix {

/// All that lasts for the run, in the order in which it starts.
struct Modules {
  explicit Modules(const Platform& platform);

  Foundation foundation;
  const Services& services = foundation.services();
  Language language{services};
  ParentLock parentLock{services, language};
  MoreApps moreApps{services, language, shell};

  GameData gameData;
  CharacterData characterData;
  FoodData foodData{services, gameData, characterData};
  SportsData sportsData{services, gameData};
  DressingData dressingData{services, gameData, characterData};
  CharacterModule character{services, gameData, characterData, dressingData};

  Lifetime life;
  /// Last, because it takes the scenes down as it goes, and they use all of the above.
  Navigation navigation;
  const Shell shell{services, language, gameData, navigation, parentLock};
};

std::unique_ptr<NavScene> makeScene(Modules& modules, SceneID scene, Group& view);
std::unique_ptr<Room> makeRoom(Modules& modules, RoomID room, const RoomCreateParams& params);

}  // namespace jumblix

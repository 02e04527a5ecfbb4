/*
 * Turns a scene id into a new scene object, built on the one shared shell and the view it is
 * given. Most menus need no more than that; home, more apps, room select and game also get data or
 * modules of their own. The game scene makes its rooms later, through makeRoom.
 */
#include "app/modules.hpp"
#include "shell/game_scene.hpp"
#include "shell/menus/home_scene.hpp"
#include "shell/menus/loading_scene.hpp"
#include "shell/menus/parents_scene.hpp"
#include "shell/menus/room_select_scene.hpp"
#include "shell/menus/settings_scene.hpp"
#include "shell/menus/splash_scene.hpp"
#include "shell/more_apps/more_apps_scene.hpp"

namespace jumblix {
namespace {

// Whether all sports are unlocked is read once, as the scene is made, so a later unlock does not
// change the value passed here.
HomeParams homeParams(Modules& modules) {
  SportsData& sports = modules.sportsData;
  return {.moreApps = modules.moreApps.icon,
          .isAllSportsUnlocked = sports.isAllSportsUnlocked(),
          .forceUnlockAllSports = {modules.life, [&sports] { sports.forceUnlockAllSports(); }}};
}

Portrait currentPortrait(const Modules& modules) {
  const CharID id = currentCharID(modules.gameData);
  return {charNum(id), modules.characterData.record(id).skinColor};
}

}  // namespace

std::unique_ptr<NavScene> makeScene(Modules& modules, SceneID scene, Group& view) {
  const Shell& shell = modules.shell;
  switch (scene) {
    case SceneID::splash: return std::make_unique<SplashScene>(shell, view);
    case SceneID::home: return std::make_unique<HomeScene>(shell, view, homeParams(modules));
    case SceneID::settings: return std::make_unique<SettingsScene>(shell, view);
    case SceneID::parents: return std::make_unique<ParentsScene>(shell, view);
    case SceneID::moreApps: return std::make_unique<MoreAppsScene>(shell, view, modules.moreApps);
    case SceneID::sceneSelect:
      return std::make_unique<RoomSelectScene>(shell, view, currentPortrait(modules));
    case SceneID::loading: return std::make_unique<LoadingScene>(shell, view);
    case SceneID::game: break;
  }
  // std::ref keeps bind_front from storing a copy of the Modules, which the rooms would then
  // change instead of the real one.
  return std::make_unique<GameScene>(shell, view, modules.character,
                                     std::bind_front(makeRoom, std::ref(modules)));
}

}  // namespace jumblix

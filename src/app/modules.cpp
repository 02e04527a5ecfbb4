/*
 * Builds the parts that last for the run and gives navigation its two ways back into them: making
 * a scene, and destroying the modules.
 */
#include "app/modules.hpp"

#include "shell/nav_scene.hpp"

namespace jumblix {
namespace {

GameDataParams gameDataParams() {
  GameDataParams params{.sportIDs = getSportIDs(), .musicEnabled = Settings::getMusicEnabled()};
  for (const CharID id : allCharIDs) params.charIDs.push_back(charNum(id));
  return params;
}

NavigationParams navigationParams(Modules& modules) {
  // Both lambdas hold the Modules by reference, so that object has to stay where it was built.
  const auto destroyModules = [&modules] {
    modules.character.destroy();
    modules.moreApps.icon.destroy();
  };
  return {.makeScene = [&modules](SceneID id, Group& view) { return makeScene(modules, id, view); },
          .destroyModules = {modules.life, destroyModules}};
}

}  // namespace

Modules::Modules(const Platform& platform)
    : foundation(platform),
      gameData(platform.files, gameDataParams()),
      characterData(platform.files, getSportIDs(), maxStarsPerSport),
      navigation(services, gameData, navigationParams(*this)) {}

}  // namespace jumblix

/*
 * Numbers the scenes from 1 and maps each to its name.
 */
#pragma once

#include <array>
#include <string_view>

namespace jumblix {

enum class SceneID { game = 1, splash, home, parents, loading, moreApps, sceneSelect, settings };

constexpr std::string_view nameOf(SceneID scene) {
  constexpr std::array<std::string_view, 8> names{
      "game",       "misc.navSplash.navSplash",  "navHome",        "navParents",
      "navLoading", "moreApps.code.navMoreApps", "navSceneSelect", "navSettings"};
  // The names follow the enum's order: home is 3, so it reads index 2, "navHome".
  return names.at(static_cast<std::size_t>(scene) - 1);
}

}  // namespace jumblix

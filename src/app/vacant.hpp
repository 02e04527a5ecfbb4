#pragma once

#include "shell/menus/more_apps_icon.hpp"
#include "shell/nav_scene.hpp"

// These hold the places of modules that are not wired in yet. Each goes when its module comes.

namespace jumblix {

class NoMoreApps final : public MoreAppsIcon {
public:
  void loadMoreAppsIcon(MoreAppsIconHost /*host*/) override {}
  void hideMoreAppsIcon() override {}
  void alphaMoreAppsIcon(double /*alpha*/) override {}
  void destroy() {}
};

}  // namespace jumblix

#pragma once

#include "shell/more_apps/home_icon.hpp"

namespace jumblix {

/// What the game keeps for the run about the maker's other apps.
struct MoreApps {
  /// `shell` may still be under construction.
  MoreApps(const Services& services, Language& language, const Shell& shell)
      : data(services, language), images(services, data), icon(services, shell, data, images) {}

  more_apps::AppsData data;
  more_apps::AppImages images;
  more_apps::HomeIcon icon;
};

}  // namespace jumblix

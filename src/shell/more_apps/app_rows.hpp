#pragma once

#include "shell/more_apps/list_context.hpp"

namespace jumblix::more_apps {

struct AppRows {
  double totalHeight = 0;
  std::optional<double> firstBundleY;  ///< Where the band behind the bundles starts.
};

/// A row for each app below the banners: this app first, the bundles last.
AppRows buildAppRows(const ListContext& context, Group& list, AppNames names);

}  // namespace jumblix::more_apps

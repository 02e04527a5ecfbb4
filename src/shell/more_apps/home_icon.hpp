#pragma once

#include "shell/menus/more_apps_icon.hpp"
#include "shell/more_apps/icon_fetch.hpp"
#include "shell/shell.hpp"

namespace jumblix::more_apps {

/// The featured app's icon in the lower left corner of the home screen. It lies above the scenes,
/// and so above their parental gate, and waits below the screen while they are away.
class HomeIcon final : public MoreAppsIcon {
public:
  /// `shell` may still be under construction.
  HomeIcon(const Services& services, const Shell& shell, AppsData& data, AppImages& images);

  void loadMoreAppsIcon(MoreAppsIconHost host) override { loadMoreAppsIcon(std::move(host), {}); }
  /// `onRecord` hears of the featured app once its icon has been dealt with, even if none is made.
  void loadMoreAppsIcon(MoreAppsIconHost host, const IconFetch::Listener& onRecord);
  void hideMoreAppsIcon() override;
  void alphaMoreAppsIcon(double alpha) override;
  void destroy() { icon_.remove(); }

private:
  void createMoreAppsIcon(const IconRecord& record, const IconFetch::Listener& onRecord);
  bool build(const IconRecord& record);
  void show();
  bool sceneAllowsIcon() const;
  bool takesTouches() const;
  bool onTap();
  void onGateClosed(bool passed);

  const Services& services_;
  const Shell& shell_;
  MoreAppsIconHost host_;
  Owned<Group> icon_;
  std::string directLink_;
  IconFetch fetch_;
  Lifetime life_;
};

}  // namespace jumblix::more_apps

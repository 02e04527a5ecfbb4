#pragma once

#include "platform/core/color.hpp"
#include "shell/more_apps/links.hpp"
#include "shell/nav_scene.hpp"

namespace jumblix {

class ScrollablePage;
struct MoreApps;

namespace more_apps {
class FlingList;
class ListPictures;
}  // namespace more_apps

/// The maker's apps: a carousel of banners, and under it a row for each.
class MoreAppsScene : public NavScene {
public:
  MoreAppsScene(const Shell& shell, Group& view, MoreApps& moreApps);
  ~MoreAppsScene() override;

private:
  void create() override;
  void onWillEnter() override;
  void onEnter() override;
  void onExit() override;
  bool backFunction(BackSource source) override;

  void buildList();
  void buildTopBar();
  /// Across the screen and beyond, since that may grow.
  Node& addBand(Group& parent, double top, double bottom, Color color) const;

  MoreApps& moreApps_;
  more_apps::Links links_;
  Handle<more_apps::FlingList> list_;
  Handle<ScrollablePage> carousel_;
  std::unique_ptr<more_apps::ListPictures> pictures_;
  Lifetime visit_;
};

}  // namespace jumblix

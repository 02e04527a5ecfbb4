#pragma once

#include "platform/display/group.hpp"
#include "shell/menus/more_apps_icon.hpp"
#include "shell/nav_scene.hpp"
#include "shell/room.hpp"

// These hold the places of modules that are not wired in yet. Each goes when its module comes.

namespace jumblix {

class EmptyRoom final : public Room {
public:
  explicit EmptyRoom(const RoomCreateParams& params) : group_(params.screenGroup.addGroup()) {}
  Group& mainGroup() override { return *group_; }

private:
  Handle<Group> group_;
};

class NoMoreApps final : public MoreAppsIcon {
public:
  void loadMoreAppsIcon(MoreAppsIconHost /*host*/) override {}
  void hideMoreAppsIcon() override {}
  void alphaMoreAppsIcon(double /*alpha*/) override {}
  void destroy() {}
};

}  // namespace jumblix

#pragma once

#include "shell/menus/tab_bar.hpp"
#include "shell/nav_scene.hpp"

namespace jumblix {

/// The maker's web page for parents, or a short text when there is no connection.
class ParentsScene : public NavScene {
public:
  using NavScene::NavScene;

private:
  void create() override;
  void onExit() override { hideContent(); }

  void buildPanel(double top);
  Node& addMessage(std::string_view id);
  void showContent();
  void hideContent();
  void stopLoading();
  void waitForConnection();
  void onConnectionChecked(bool reachable);

  std::optional<TabBar> tabs_;
  Rect panelArea_;
  Handle<Group> panel_;
  Handle<Node> errorText_;
  Handle<Node> waitingText_;
  Handle<Node> webView_;
};

}  // namespace jumblix

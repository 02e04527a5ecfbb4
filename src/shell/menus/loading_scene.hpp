#pragma once

#include "shell/nav_scene.hpp"

namespace jumblix {

class VideoView;

/// Stands between room selection and the game scene, and opens that as soon as its video runs.
class LoadingScene : public NavScene {
public:
  using NavScene::NavScene;

private:
  void create() override;
  void onEnter() override;
  void onExit() override;

  Handle<Node> still_;
  Handle<VideoView> video_;
};

}  // namespace jumblix

#pragma once

#include "platform/video/video.hpp"
#include "shell/nav_scene.hpp"

namespace jumblix {

/// Plays the maker's video once on a white screen. A touch skips it.
class SplashScene : public NavScene {
public:
  using NavScene::NavScene;

private:
  void create() override;
  void onEnter() override;

  void startVideo();
  void onVideoEvent(VideoEvent event);
  void skip();
  void endVideo();
  void finish();

  Handle<Video> video_;
  Handle<Node> skipCover_;
  bool finished_ = false;
};

}  // namespace jumblix

/*
 * Fills the wait for the game with a still picture, and with a video above it where there is one.
 * The video's hook then asks for the game; without a video, onEnter() does so itself.
 */
#include "shell/menus/loading_scene.hpp"

#include "foundation/colors.hpp"
#include "platform/display/image.hpp"
#include "shell/navigation.hpp"
#include "shell/screen_parts.hpp"
#include "shell/video_view.hpp"

namespace jumblix {

void LoadingScene::create() {
  view().myName = "screenGroup Loading";
  addScreenCover(services_, view(), beigeColor);
  still_ = addLoadingPicture(view());

  if (!hasLoadingVideo(services_)) return;
  // The delayed hook ignores its flag, so the game is loaded whether or not the video is playing.
  video_ = view().add<VideoView>(VideoViewParams{
      .position = {halfW, halfH},
      .file = std::string(loadingVideo),
      .hooks = {.onPlay = {life_, [this] { still_->alpha = 0; }},
                .onPlayDelay = {life_, [this](bool /*playing*/) { navigation_.onLoadGame(); }}}});
}

void LoadingScene::onEnter() {
  video_ ? video_->startPlay() : navigation_.onLoadGame(2ms);
}

void LoadingScene::onExit() {
  video_.remove();
  still_->alpha = 0;
}

}  // namespace jumblix

/*
 * Passes each step of a scene's coming and going to its cover and to navigation, and last to the
 * scene's own hook.
 */
#include "shell/nav_scene.hpp"

#include "shell/navigation.hpp"

namespace jumblix {

NavScene::NavScene(const Shell& shell, Group& view)
    : Scene(view), shell_(shell), services_(shell.services), navigation_(shell.navigation) {}

SceneHider& NavScene::setSceneHider(Node& cover, SceneHiderParams params) {
  // A second call replaces the earlier hider.
  return topHider_.emplace(cover, view(), std::move(params));
}

void NavScene::willShow() {
  if (topHider_) topHider_->showOn(SceneHiderParams::Trigger::willEnter);
  navigation_.onWillEnterScene();
  onWillEnter();
}

void NavScene::didShow() {
  entered_ = true;
  if (topHider_) topHider_->showOn(SceneHiderParams::Trigger::didEnter);
  navigation_.onEnterScene();
  onEnter();
}

void NavScene::willHide() {
  // Cleared first, so that entered() is already false in onExit.
  entered_ = false;
  navigation_.onExitScene();
  if (topHider_) topHider_->hideAll();
  onExit();
}

}  // namespace jumblix

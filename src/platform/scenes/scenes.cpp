/*
 * Changes from one scene to the next and animates the two views. goTo appends the new scene to the
 * live ones and starts a tween that drives pose; finishTransition, called by the tween or early by
 * the next goTo, puts the views in their final state. Scenes that were left stay alive but
 * invisible until they are removed. The callbacks of a scene may change scenes themselves, so the
 * state is checked again after them.
 */
#include "platform/scenes/scenes.hpp"

#include <algorithm>

#include "platform/device/device.hpp"
#include "platform/display/stage.hpp"
#include "platform/time/tweens.hpp"

namespace jumblix {
namespace {

// With `fade`, the old view is at alpha 0.5 after a quarter of the time and the new one after
// three quarters. Slides keep the views one height apart: `slideUp` with height 800 at half time
// has made 0.75 of the way, so they stand at -600 and 200.
void pose(SceneTransition::Effect effect, double share, double height, Group* from, Group& to) {
  using enum SceneTransition::Effect;
  if (effect == fade) {
    if (from) from->alpha = std::max(0.0, 1 - 2 * share);
    to.alpha = std::max(0.0, 2 * share - 1);
  } else if (effect == crossFade) {
    if (from) from->alpha = 1 - share;
    to.alpha = share;
  } else {
    const double way = effect == slideUp ? -height : height;
    const double made = eased(Ease::outQuad, share);
    if (from) from->y = way * made;
    to.y = way * (made - 1);
  }
}

}  // namespace

// Finishing runs callbacks that may start another change, hence the loop.
void Scenes::goTo(std::string name, const Factory& make, SceneTransition transition) {
  while (changing()) finishTransition();

  leaving_ = current();
  if (leaving_) leaving_->willHide();

  previousName_ = std::exchange(currentName_, std::move(name));
  const Handle<Group> to = platform_.stage.sceneLayer().addGroup(currentName_);
  const Handle<Group> from = leaving_ ? &leaving_->view() : nullptr;
  const double height = platform_.device.visibleArea().height();
  const auto apply = [=](double share) { pose(transition.effect, share, height, from.get(), *to); };
  // Started before the scene is made, so that changing() already holds during its create.
  transition_ = platform_.tweens.drive(
      life_, {.time = transition.time, .onComplete = {life_, [this] { finishTransition(); }}},
      apply);

  Scene& scene = *live_.emplace_back(make(*to));
  scene.create();
  scene.willShow();
  // create and willShow may have moved on to another scene, whose transition must not be
  // disturbed.
  if (to && changing() && current() == &scene) apply(0);
}

void Scenes::finishTransition() {
  transition_.cancel();
  Scene* entered = current();
  entered->view().alpha = 1;
  entered->view().y = 0;
  if (Scene* left = std::exchange(leaving_, nullptr)) {
    left->view().visible = false;
    left->didHide();
  }
  // If didHide has started another change, this scene is already on its way out.
  if (current() == entered) entered->didShow();
}

void Scenes::removeHidden() {
  // live() gives a copy, so destroying may shorten the real list meanwhile.
  for (Scene* scene : live()) {
    if (scene != current() && scene != leaving_) destroy(*scene);
  }
}

void Scenes::removeAll() {
  transition_.cancel();
  leaving_ = nullptr;
  while (Scene* scene = current()) destroy(*scene);
  currentName_.clear();
}

void Scenes::destroy(Scene& scene) {
  const auto place = std::ranges::find(live_, &scene, &std::unique_ptr<Scene>::get);
  if (place == live_.end()) return;
  // The stage takes over the object, which keeps `scene` valid below. It leaves the list before
  // its callback runs, so current() no longer answers it and a nested call finds nothing to do.
  platform_.stage.retire(std::move(*place));
  live_.erase(place);

  scene.destroy();
  scene.life_.end();
  scene.view().remove();
}

std::vector<Scene*> Scenes::live() const {
  std::vector<Scene*> scenes;
  scenes.reserve(live_.size());
  for (const auto& scene : live_) scenes.push_back(scene.get());
  return scenes;
}

}  // namespace jumblix

/*
 * Fades a cover over a scene's group and hides what lies under it. Both directions run through
 * fadeTo, and the trigger in the parameters decides which showOn call uncovers the scene.
 */
#include "shell/scene_hider.hpp"

#include "foundation/log.hpp"
#include "foundation/touch/listeners.hpp"
#include "foundation/tweens/tweens.hpp"
#include "platform/display/group.hpp"
#include "platform/time/timers.hpp"

namespace jumblix {

SceneHider::SceneHider(Node& cover, Group& screenGroup, SceneHiderParams params)
    : cover_(cover), screenGroup_(screenGroup), params_(std::move(params)) {
  cover.myName = params_.name;
  addDummyTouchTap(cover);
}

void SceneHider::hideAll(Callback<> onHidden) {
  fadeTo(1, {}, [this, onHidden = std::move(onHidden)] {
    // Runs only after the fade to alpha 1, so nobody sees the siblings vanish. The cover is
    // skipped because it must stay visible. showAll fades the cover alone and leaves these flags
    // as they are.
    for (const Handle<Node>& child : screenGroup_->children()) {
      if (child != cover_) child->visible = false;
    }
    cover_->platform().timers.after(5ms, life_, onHidden);
  });
}

void SceneHider::showAll() {
  fadeTo(0, params_.onStartShowCustom, [this] { cover_->touch.clear(); });
}

void SceneHider::showOn(SceneHiderParams::Trigger trigger) {
  if (trigger == params_.showOn) showAll();
}

void SceneHider::fadeTo(double alpha, Callback<> start, std::function<void()> then) {
  // A cover outside the group is only logged; the fade still runs.
  if (cover_->parent() != screenGroup_.get()) {
    mOut(cover_->platform(), "WARNING: topHider is not inserted in screenGroup!");
  }
  gradualAlpha(*cover_, {.alpha = alpha,
                         .dur = params_.fadeDur,
                         .start = std::move(start),
                         .func = {life_, std::move(then)}});
}

}  // namespace jumblix

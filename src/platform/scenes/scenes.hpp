#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/time.hpp"
#include "platform/display/group.hpp"

namespace jumblix {

/// One screen of the game, made for one visit.
class Scene {
public:
  explicit Scene(Group& view) : view_(view) {}
  virtual ~Scene() = default;

  Group& view() const { return *view_; }

  virtual void create() {}
  virtual void willShow() {}
  virtual void didShow() {}
  virtual void willHide() {}
  virtual void didHide() {}
  /// Right after this its lifetime ends and its view is removed. The object itself goes at the end
  /// of the frame.
  virtual void destroy() {}

protected:
  Lifetime life_;

private:
  friend class Scenes;
  Handle<Group> view_;
};

struct SceneTransition {
  /// `fade` takes the old scene out in the first half of the time and brings the new one in the
  /// second. In `slideUp` both move up, so the new one comes from below.
  enum class Effect { fade, crossFade, slideUp, slideDown };
  Effect effect = Effect::fade;
  Millis time = 430ms;
};

/// A change runs: old willHide; new create and willShow; the transition; old didHide; new didShow.
class Scenes {
public:
  using Factory = std::function<std::unique_ptr<Scene>(Group& view)>;

  /// `platform` may still be under construction.
  explicit Scenes(const Platform& platform) : platform_(platform) {}

  /// A transition that is under way is finished first. The new scene is current during its create.
  void goTo(std::string name, const Factory& make, SceneTransition transition = {});
  /// Destroys the scenes that have been left. A new scene's didShow may call it.
  void removeHidden();
  /// Destroys every scene, the newest first, and drops a transition that is under way.
  void removeAll();

  Scene* current() const { return live_.empty() ? nullptr : live_.back().get(); }
  /// Empty when there is none.
  const std::string& currentName() const { return currentName_; }
  const std::string& previousName() const { return previousName_; }
  bool changing() const { return transition_.pending(); }
  /// All that have not been destroyed, the current one last.
  std::vector<Scene*> live() const;

private:
  void finishTransition();
  void destroy(Scene& scene);

  const Platform& platform_;
  std::vector<std::unique_ptr<Scene>> live_;
  Scene* leaving_ = nullptr;
  std::string currentName_;
  std::string previousName_;
  Task transition_;
  Lifetime life_;
};

}  // namespace jumblix

#pragma once

#include "platform/scenes/scenes.hpp"
#include "shell/scene_hider.hpp"
#include "shell/shell.hpp"

namespace jumblix {

enum class BackSource { icon, device };

/// A scene of this game. It reports its steps to navigation before it hears of them itself.
/// A subclass builds itself in `create`.
class NavScene : public Scene {
public:
  NavScene(const Shell& shell, Group& view);

  /// Answers true when the scene takes the back request itself.
  virtual bool backFunction(BackSource /*source*/) { return false; }

protected:
  virtual void onWillEnter() {}
  virtual void onEnter() {}
  virtual void onExit() {}

  /// From the end of the transition that brings it until the start of the one that takes it away.
  bool entered() const { return entered_; }
  SceneHider& setSceneHider(Node& cover, SceneHiderParams params = {});

  const Shell shell_;
  const Services& services_;
  Navigation& navigation_;

private:
  void willShow() final;
  void didShow() final;
  void willHide() final;

  bool entered_ = false;
  std::optional<SceneHider> topHider_;
};

}  // namespace jumblix

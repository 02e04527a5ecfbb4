#pragma once

#include "platform/core/callback.hpp"
#include "platform/display/node.hpp"

namespace jumblix {

struct SceneHiderParams {
  /// When the scene is uncovered. With `custom`, the scene calls showAll itself.
  enum class Trigger { willEnter, didEnter, custom };

  std::string name;
  Millis fadeDur = 150ms;
  Trigger showOn = Trigger::willEnter;
  Callback<> onStartShowCustom;
};

/// Makes a child of a scene's group a cover that fades away as the scene comes, and back as it
/// goes.
class SceneHider {
public:
  SceneHider(Node& cover, Group& screenGroup, SceneHiderParams params);

  /// Once the cover is opaque, everything else in the group is hidden; then `onHidden` runs.
  void hideAll(Callback<> onHidden = {});
  void showAll();
  void showOn(SceneHiderParams::Trigger trigger);

private:
  void fadeTo(double alpha, Callback<> start, std::function<void()> then);

  Handle<Node> cover_;
  Handle<Group> screenGroup_;
  SceneHiderParams params_;
  Lifetime life_;
};

}  // namespace jumblix

#pragma once

#include "foundation/sounds/sound_table.hpp"
#include "platform/display/group.hpp"
#include "shell/scene_id.hpp"

namespace jumblix {

/// The one home and back button, in the top left corner above every scene.
class BackIcon {
public:
  enum class Kind { home, homeShadow, homeNoCircle, homeCorner, backArrow, exitZoomKitchen };

  /// It starts hidden and disabled.
  BackIcon(const Services& services, Callback<> onTap);

  /// Shows it in the kind and the place that the scene needs, or hides it.
  void placeFor(SceneID scene);
  void show(Kind kind);
  /// Follows the left edge of the screen.
  void setBackIconX();
  void enable(bool enabled) { enabled_ = enabled; }
  void playBackSound();

  bool enabled() const { return enabled_; }
  /// Nothing while it is hidden.
  std::optional<Kind> kind() const { return kind_; }

private:
  void buildPictures();
  void addCorner(const std::string& mark, double markSize);
  bool inCorner() const { return kind_ >= Kind::homeCorner; }
  bool onSmallDevice() const;
  bool onTouch(const TouchEvent& event);

  const Services& services_;
  Owned<Group> group_;  // One child for each Kind, in order, and then dummyTouch_.
  Handle<Node> dummyTouch_;
  std::optional<Kind> kind_;
  bool enabled_ = false;
  SoundTable sounds_;
  Lifetime life_;
};

}  // namespace jumblix

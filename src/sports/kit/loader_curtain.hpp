#pragma once

#include "platform/display/group.hpp"

namespace jumblix {
class VideoView;
struct Services;
}  // namespace jumblix

namespace jumblix::sports {

/// The name of the node that stays above the curtain.
inline constexpr std::string_view sportsBarName = "sportsBar";

/// The beige cover behind which sports are changed. It starts opaque. Each fade replaces the last.
class LoaderCurtain {
public:
  LoaderCurtain(const Services& services, Group& room);

  /// For a tap while enableStopDemo is on.
  Callback<> onStopDemo;

  /// Whether the lifted curtain still takes every touch.
  void enableStopDemo(bool enabled) { group_->hitTestable = enabled; }
  void bringBelowBar();

  void setOpaque(bool opaque);
  void cover(Millis delay, Millis duration, Callback<> onCovered);
  void lift(Millis delay, Millis duration, Callback<> onLifted);
  /// Plays the loading video, where there is one. Without it `onShowing` runs at once.
  void showLoadIcon(const Callback<>& onShowing);

private:
  void hideLoadIcon();

  const Services& services_;
  Owned<Group> group_;
  Handle<Node> loadIcon_;
  Handle<VideoView> video_;  // The icon, where it is not the still.
  Lifetime life_;
};

}  // namespace jumblix::sports

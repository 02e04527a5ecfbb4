#pragma once

#include "platform/display/group.hpp"

namespace jumblix {
class VideoView;
struct Services;
}  // namespace jumblix

namespace jumblix::more_apps {

/// Plays a remote video over the list, again and again, until it is closed. Then it removes itself.
class VideoWindow : public Group {
public:
  VideoWindow(Birth birth, const Services& services, const std::string& address);

  bool isOpen() const { return static_cast<bool>(video_); }
  void close();
  /// A video lies above every scene, so it cannot fade out with its own.
  void destroyVideo();

private:
  void addCloseButton();
  void addSpinner();
  void open();
  void onLoad();

  Handle<Node> cover_;
  Handle<Node> frame_;
  Handle<Group> closeButton_;
  Handle<Node> spinner_;
  Handle<VideoView> video_;
};

}  // namespace jumblix::more_apps

#pragma once

#include <string>

#include "platform/core/callback.hpp"
#include "platform/core/handle.hpp"
#include "shell/shell.hpp"

namespace jumblix {
class Group;
}

namespace jumblix::more_apps {

class VideoWindow;

/// The ways out of the list. A store page needs the gate and a connection, a web page only the
/// gate, and a video file, which plays inside the game, only a connection.
class Links {
public:
  /// The gate and the video window go into `screenGroup`.
  Links(const Shell& shell, Group& screenGroup);

  void openStoreLink(const std::string& address);
  void openVideoLink(const std::string& address);

  /// Closes the gate, or else the video. False when neither is open.
  bool closeTopmost();
  /// The list is being left: nothing that is under way comes to anything.
  void stop();

private:
  void behindGate(const std::function<void()>& action);
  void whenConnected(const std::function<void()>& action);
  void playVideo(const std::string& address);
  void showNoConnectionAlert();

  const Shell shell_;
  const Services& services_;
  Handle<Group> screenGroup_;
  Handle<VideoWindow> window_;
  Owned<Group> fullScreenPlayer_;
  Lifetime life_;
};

}  // namespace jumblix::more_apps

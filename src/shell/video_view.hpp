#pragma once

#include <string>

#include "platform/core/time.hpp"
#include "platform/video/video.hpp"

namespace jumblix {

inline constexpr std::string_view loadingPicture = "navigation/myImages/navLoading/static.png";
inline constexpr std::string_view loadingVideo = "navigation/myImages/navLoading/loading.mp4";

struct VideoHooks {
  Callback<> onPlay;
  /// True a moment after play has started, when the picture can be trusted to be on the screen;
  /// false when the file has not loaded in time.
  Callback<void(bool playing)> onPlayDelay;
  Callback<> onEndPlay;
  bool loopForever = false;
};

struct VideoViewParams {
  Point position;  ///< Of its centre, once it plays.
  Size size{200, 200};
  std::string file;  ///< A resource, or with isRemote an address.
  bool isRemote = false;
  Millis simulatedLoadTime = 50ms;  ///< From the start of play to onPlayDelay.
  Callback<> onLoad;
  VideoHooks hooks;
};

/// A video that never shows a black frame: it loads off the screen, and comes on as it starts to
/// play. Made with `group.add<VideoView>(params)`; it ends when it is removed.
class VideoView : public Video {
public:
  VideoView(Birth birth, VideoViewParams params);

  bool isLoaded() const { return isLoaded_; }

  /// Plays as soon as the file has loaded. A remote view also fades in. Hooks given here take the
  /// place of those that it was made with, for this play.
  void startPlay(const VideoHooks& hooks = {});
  /// No hook is called after this, until the next startPlay.
  void cancelVideo(bool keepPlaying = false);

private:
  void loadVideo();
  void onVideoEvent(VideoEvent event);
  void poll(int count);

  VideoViewParams params_;
  VideoHooks hooks_;
  bool isLoaded_ = false;
  bool loadAsked_ = false;
  Task timer_;
};

}  // namespace jumblix

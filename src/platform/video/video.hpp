#pragma once

#include <string>

#include "platform/core/time.hpp"
#include "platform/display/graphic.hpp"

namespace jumblix {

enum class VideoEvent { ready, ended, error };

/// Plays an MP4 file on the game clock. It takes its place from the tree but is drawn above it.
class Video : public Graphic {
public:
  Video(Birth birth, Point centre, Size size);

  /// Told at the start of a later frame, never inside a call.
  Listener<void(VideoEvent)> videoListener;

  void load(std::string_view resourcePath);
  /// Only http and https.
  void loadRemote(const std::string& address);
  void play();
  void pause();
  void rewind();
  bool isPlaying() const;

  void paint(Painter& painter) const override;
  NodeDescription describe() const override;

private:
  void onQuiet() override { videoListener.clear(); }
  void onFree() override;
};

}  // namespace jumblix

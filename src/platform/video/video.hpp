#pragma once

#include <string>

#include "platform/core/time.hpp"
#include "platform/display/graphic.hpp"

namespace jumblix {

class Pictures;
class Voice;

enum class VideoEvent { ready, ended, error };

/// Plays an MP4 file on the game clock, as large as fits its size. It takes its place from the tree
/// but is drawn above it. Files are opened off the frame, and pictures decoded only when drawn.
class Video : public Graphic {
public:
  Video(Birth birth, Point centre, Size size);
  ~Video() override;

  /// Never told inside a call.
  Listener<void(VideoEvent)> videoListener;

  void load(std::string_view resourcePath);
  /// Only http and https. It is ready once the whole file has come and been opened.
  void loadRemote(const std::string& address);
  /// Starts as soon as the file is ready; after the end, starts again.
  void play();
  void pause();
  void rewind();
  bool isPlaying() const { return playing_; }
  Millis currentTime() const { return time_; }
  /// 0 until it is ready.
  Millis duration() const;

  void paint(Painter& painter) const override;
  NodeDescription describe() const override;

private:
  void unload(std::string_view nextSource);
  /// Off the frame; it is ready, or an error, at the start of a later one.
  void open(std::string bytes, std::int64_t maxPixels, Callback<> onDamaged);
  void advance();
  void startSound();
  void stopSound();
  void onQuiet() override { videoListener.clear(); }
  void onFree() override;

  std::string source_;
  std::shared_ptr<const std::string> bytes_;
  std::unique_ptr<Pictures> pictures_;
  std::shared_ptr<Voice> sound_;
  std::optional<VideoEvent> untold_;
  Task download_;
  Task opening_;
  Task soundOpening_;
  Millis time_{};
  bool playing_ = false;
  FrameListener ticker_;
  Lifetime playback_;
};

}  // namespace jumblix

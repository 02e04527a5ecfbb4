#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/core/time.hpp"
#include "platform/display/graphic.hpp"

namespace jumblix {

class FilmSound;
class Texture;
class Voice;
class Worker;
struct WorkerReply;
class SharedMemory;

enum class VideoEvent { ready, ended, error };

/// Plays an MP4 file on the game clock, as large as fits its size. It takes its place from the tree
/// but is drawn above it. The file is demuxed and decoded in a worker of its own, which sends each
/// picture at its shown size and the sound a little ahead; meanwhile the last picture stays.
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
  /// What the worker found in the file.
  struct Film {
    Millis duration{};
    int width = 0;
    int height = 0;
    bool hasSound = false;
  };

  void unload(std::string_view nextSource);
  /// In the worker; it is ready, or an error, at the start of a later frame.
  void open(std::string_view bytes, std::int64_t maxPixels, const Callback<>& onDamaged);
  void opened(const WorkerReply& reply, const Callback<>& onDamaged);
  void fail();
  void advance();
  void askPicture();
  void showPicture(const WorkerReply& reply, int width, int height);
  void startSound();
  void askSound();
  void addSound(const WorkerReply& reply, bool sought);
  void stopSound();
  void onQuiet() override { videoListener.clear(); }
  void onFree() override;

  std::string source_;
  std::unique_ptr<Worker> worker_;
  std::optional<Film> film_;
  std::optional<VideoEvent> untold_;
  Task download_;
  Millis time_{};
  bool playing_ = false;

  std::shared_ptr<Texture> picture_;
  Task pictureJob_;
  std::optional<Millis> pictureAsked_;
  std::shared_ptr<SharedMemory> pictureMemory_;
  /// Of where it was last drawn, which the next picture is sized for.
  mutable std::optional<Size> pixelsPerUnit_;

  std::shared_ptr<FilmSound> sound_;
  std::shared_ptr<Voice> voice_;
  Task soundJob_;
  std::optional<Millis> soundFrom_;  ///< Where the next samples are to be sought from.
  bool soundWanted_ = false;
  std::shared_ptr<SharedMemory> soundMemory_;

  FrameListener ticker_;
  Lifetime playback_;
};

}  // namespace jumblix

#include "platform/video/video.hpp"

#include "platform/audio/audio.hpp"
#include "platform/audio/voice.hpp"
#include "platform/core/background.hpp"
#include "platform/core/journal.hpp"
#include "platform/display/stage.hpp"
#include "platform/display/textures.hpp"
#include "platform/files/files.hpp"
#include "platform/net/network.hpp"
#include "platform/render/painter.hpp"
#include "platform/video/pictures.hpp"
#include "platform/video/sound_track.hpp"

namespace jumblix {
namespace {

constexpr Millis downloadTimeout = 120s;
// A remote file is outside input, and is held whole while it plays. It is shown no larger than the
// screen, so full HD is plenty.
constexpr std::size_t maxDownloadBytes = 32 << 20;
constexpr std::int64_t maxRemotePixels = std::int64_t{1920} * 1088;

/// Catches a sound up with the pictures, which went on while it was opened.
std::unique_ptr<SampleSource> caughtUp(std::unique_ptr<SampleSource> sound, Millis behind) {
  const double samples = std::max(behind, Millis{}) / 1s * sound->rate();
  std::vector<StereoSample> passed(static_cast<std::size_t>(samples));
  sound->read(passed);
  return sound;
}

}  // namespace

Video::Video(Birth birth, Point centre, Size size)
    : Graphic(birth, size), ticker_(platform().stage.animations()) {
  setPosition(centre);
  ticker_.set(playback_, [this] { advance(); });
}

Video::~Video() = default;

void Video::load(std::string_view resourcePath) {
  unload(resourcePath);
  std::optional<std::string> bytes = platform().files.read(Folder::resources, resourcePath);
  if (bytes) {
    open(std::move(*bytes), Track::largestPictures,
         {playback_, [this, path = source_] { platform().files.lacks(path); }});
  } else {
    untold_ = VideoEvent::error;
  }
}

void Video::loadRemote(const std::string& address) {
  unload(address);
  const auto onAnswer = [this](const Response& response) {
    if (response.ok()) {
      open(response.body, maxRemotePixels, {});
    } else {
      untold_ = VideoEvent::error;
    }
  };
  download_ =
      platform().network.get({address, downloadTimeout, maxDownloadBytes}, {playback_, onAnswer});
}

void Video::unload(std::string_view nextSource) {
  pause();
  download_.cancel();
  opening_.cancel();
  untold_.reset();
  pictures_.reset();
  bytes_.reset();
  time_ = 0ms;
  source_ = nextSource;
}

void Video::open(std::string bytes, std::int64_t maxPixels, Callback<> onDamaged) {
  auto file = std::make_shared<const std::string>(std::move(bytes));
  const auto onOpened = [this, file, onDamaged](std::unique_ptr<Track> track) {
    if (track) {
      bytes_ = file;
      pictures_ = std::make_unique<Pictures>(std::move(track));
    } else {
      onDamaged();
    }
    untold_ = pictures_ ? VideoEvent::ready : VideoEvent::error;
  };
  // However little a file is, its header may have the demuxer work at length.
  opening_ = platform().background.run<std::unique_ptr<Track>>(
      [file, maxPixels] { return Track::open(file, AVMEDIA_TYPE_VIDEO, maxPixels); },
      {playback_, onOpened});
}

void Video::play() {
  if (playing_ || removed()) return;
  if (pictures_ && time_ == pictures_->duration()) time_ = 0ms;
  playing_ = true;
  platform().journal.record(Journal::Type::video, source_);
  if (!untold_) startSound();
}

void Video::pause() {
  playing_ = false;
  stopSound();
}

void Video::rewind() {
  time_ = 0ms;
  if (playing_ && !untold_) startSound();
}

Millis Video::duration() const {
  return pictures_ ? pictures_->duration() : 0ms;
}

void Video::advance() {
  if (const std::optional<VideoEvent> event = std::exchange(untold_, std::nullopt)) {
    if (event == VideoEvent::error) pause();
    if (playing_) startSound();
    videoListener(*event);
  } else if (playing_ && pictures_) {
    time_ += frameTime;
    if (!reached(time_, pictures_->duration())) return;
    time_ = pictures_->duration();
    pause();
    videoListener(VideoEvent::ended);
  }
}

void Video::startSound() {
  stopSound();
  if (!pictures_ || !platform().audio.audible()) return;
  const Millis from = time_;
  const auto onOpened = [this, from](std::unique_ptr<SampleSource> sound) {
    if (sound) sound_ = platform().audio.playBeside(caughtUp(std::move(sound), time_ - from));
  };
  soundOpening_ = platform().background.run<std::unique_ptr<SampleSource>>(
      [file = bytes_, from] { return openSoundTrack(Track::open(file, AVMEDIA_TYPE_AUDIO), from); },
      {playback_, onOpened});
}

void Video::stopSound() {
  soundOpening_.cancel();
  if (sound_) std::exchange(sound_, nullptr)->stop();
}

void Video::paint(Painter& painter) const {
  if (!pictures_ || !painter.sees(*localBounds())) return;
  const std::shared_ptr<Texture>& picture = pictures_->at(time_);
  if (!picture) return;
  const Size pixels = picture->pixelSize();
  const double fit = std::min(size_.width / pixels.width, size_.height / pixels.height);
  painter.drawAbove({.texture = picture, .color = fill},
                    Rect::around({}, {pixels.width * fit, pixels.height * fit}));
}

NodeDescription Video::describe() const {
  return {.kind = "video", .image = source_};
}

void Video::onFree() {
  unload({});
  ticker_.clear();
  playback_.end();
}

}  // namespace jumblix

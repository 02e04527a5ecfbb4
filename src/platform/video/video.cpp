/*
 * Plays a film by asking a worker for one picture and one piece of sound at a time, while advance
 * moves the clock by a frame time per tick. load and loadRemote both lead to open, whose reply
 * fills film_ and leaves an event in untold_ for advance to tell. Until film_ is set, no picture
 * or sound is asked for. Replies come back through showPicture and addSound, and a bad one ends in
 * fail, which drops film_ and so stops further requests.
 */
#include "platform/video/video.hpp"

#include <cmath>

#include "platform/audio/audio.hpp"
#include "platform/audio/voice.hpp"
#include "platform/core/journal.hpp"
#include "platform/device/device.hpp"
#include "platform/display/stage.hpp"
#include "platform/display/textures.hpp"
#include "platform/files/files.hpp"
#include "platform/net/network.hpp"
#include "platform/outside/film_job.hpp"
#include "platform/outside/picture_job.hpp"
#include "platform/outside/workers.hpp"
#include "platform/render/painter.hpp"
#include "platform/video/film_sound.hpp"

namespace jumblix {
namespace {

using namespace worker_limits;

constexpr Millis downloadTimeout = 120s;
constexpr std::size_t bytesPerPixel = sizeof(Pixel);
/// How much sound is kept ahead of the mixer, and how much is asked for at a time.
constexpr Millis soundAhead = 250ms;
constexpr std::size_t soundChunk = 4096;

}  // namespace

Video::Video(Birth birth, Point centre, Size size)
    : Graphic(birth, size), ticker_(platform().stage.animations()) {
  setPosition(centre);
  // It ticks while paused too: events are told there, and a change of size gets its new picture.
  ticker_.set(playback_, [this] { advance(); });
}

Video::~Video() = default;

void Video::load(std::string_view resourcePath) {
  unload(resourcePath);
  std::optional<std::string> bytes = platform().files.read(Folder::resources, resourcePath);
  if (bytes) {
    // The callback holds its own copy of the path, since resourcePath is only a view and the reply
    // comes later.
    open(*bytes, mostOwnFilmPixels,
         {playback_, [this, path = source_] { platform().files.lacks(path); }});
  } else {
    untold_ = VideoEvent::error;
  }
}

void Video::loadRemote(const std::string& address) {
  unload(address);
  const auto onAnswer = [this](const Response& response) {
    if (response.ok()) {
      open(response.body, mostRemoteFilmPixels, {});
    } else {
      untold_ = VideoEvent::error;
    }
  };
  download_ =
      platform().network.get({address, downloadTimeout, mostFilmBytes}, {playback_, onAnswer});
}

// Loading always leaves the video paused, so play has to come after it, though it need not wait
// for the film to be ready. An event still untold is dropped, or it would be told of the next
// film.
void Video::unload(std::string_view nextSource) {
  pause();
  download_.cancel();
  pictureJob_.cancel();
  untold_.reset();
  worker_.reset();
  // The last worker may not be gone yet, and must not draw into the next one's memory.
  pictureMemory_.reset();
  soundMemory_.reset();
  film_.reset();
  picture_.reset();
  pictureAsked_.reset();
  time_ = 0ms;
  source_ = nextSource;
}

void Video::open(std::string_view bytes, std::int64_t maxPixels, const Callback<>& onDamaged) {
  std::optional<SharedMemory> input = SharedMemory::holding(bytes);
  if (!input) {
    untold_ = VideoEvent::error;
    return;
  }
  worker_ = std::make_unique<Worker>(platform().workers, filmMemory);
  const auto onOpened = [this, onDamaged](const WorkerReply& reply) { opened(reply, onDamaged); };
  worker_->ask({.fields = FilmOpening{.mostPixels = maxPixels}, .input = std::move(*input)},
               {playback_, onOpened});
}

void Video::opened(const WorkerReply& reply, const Callback<>& onDamaged) {
  MessageReader fields(reply.fields);
  const std::optional<FilmOpened> opened = reply.failed ? std::nullopt : FilmOpened::read(fields);
  // A film without a duration counts as damaged: the clock would reach its end at once.
  if (!opened || !opened->found || opened->duration <= 0ms) {
    // Where no worker could be had, the workers have said so, and the file is not to blame.
    if (!reply.unserved) onDamaged();
    return fail();
  }
  film_ = Film{.duration = opened->duration,
               .width = opened->width,
               .height = opened->height,
               .hasSound = opened->hasSound};
  untold_ = VideoEvent::ready;
}

// The worker's state is lost with a failure, and every later job fails too.
void Video::fail() {
  pause();
  pictureJob_.cancel();
  film_.reset();
  untold_ = VideoEvent::error;
}

void Video::play() {
  if (playing_ || removed()) return;
  // The exact comparison holds because advance sets time_ to the duration itself at the end.
  if (film_ && time_ == film_->duration) time_ = 0ms;
  playing_ = true;
  platform().journal.record(Journal::Type::video, source_);
  // While an event is untold, advance starts the sound as it tells it; starting it here too would
  // only have it sought twice.
  if (!untold_) startSound();
  askPicture();
}

void Video::pause() {
  playing_ = false;
  stopSound();
}

void Video::rewind() {
  time_ = 0ms;
  if (playing_ && !untold_) startSound();
  askPicture();
}

Millis Video::duration() const {
  return film_ ? film_->duration : 0ms;
}

void Video::advance() {
  // It is emptied before the listener runs, so that a listener which loads another film can leave
  // a new event. The clock stands still in this tick, and the film begins at its first moment.
  if (const std::optional<VideoEvent> event = std::exchange(untold_, std::nullopt)) {
    if (event == VideoEvent::error) pause();
    if (playing_) startSound();
    videoListener(*event);
  } else if (playing_ && film_) {
    time_ += frameTime;
    if (reached(time_, film_->duration)) {
      time_ = film_->duration;
      pause();
      videoListener(VideoEvent::ended);
    }
  }
  // The listener may have removed the video.
  if (removed()) return;
  askPicture();
  askSound();
}

void Video::askPicture() {
  // With one picture asked for at a time, a slow worker makes the film skip pictures instead of
  // falling behind the clock.
  if (!worker_ || !film_ || pictureJob_.pending()) return;
  // Asked a frame ahead, so that it comes when its time does.
  const Millis wanted = std::min(time_ + (playing_ ? frameTime : 0ms), film_->duration);
  const double unit = platform().device.pixelsPerUnit();
  const Size scale = pixelsPerUnit_.value_or(Size{unit, unit});
  // The worker scales down but never up. A film of 1920 by 1080 in a size of 640 by 640 units, at
  // 2 pixels per unit, gets the least of 0.667, 1.185 and 1, and is drawn at 1280 by 720.
  const double fit = std::min(
      {size_.width * scale.width / film_->width, size_.height * scale.height / film_->height, 1.0});
  // A very flat or narrow film could round to 0 pixels.
  const int width = std::max(static_cast<int>(std::lround(film_->width * fit)), 1);
  const int height = std::max(static_cast<int>(std::lround(film_->height * fit)), 1);
  const bool sameSize = picture_ && picture_->pixelSize() == Size{width * 1.0, height * 1.0};
  // The same moment is asked for again only to replace a picture of another size. If none has come
  // yet, asking again would repeat the same request at each tick.
  if (pictureAsked_ == wanted && (sameSize || !picture_)) return;

  const std::size_t bytes = std::size_t{1} * width * height * bytesPerPixel;
  if (!pictureMemory_ || pictureMemory_->size() != bytes) {
    std::optional<SharedMemory> memory = SharedMemory::make(bytes);
    if (!memory) return fail();
    pictureMemory_ = std::make_shared<SharedMemory>(std::move(*memory));
  }
  pictureAsked_ = wanted;
  // The size is captured because the scale may change before the reply comes, and the memory must
  // be read at the size that was asked for.
  const auto onPicture = [this, width, height](const WorkerReply& reply) {
    showPicture(reply, width, height);
  };
  pictureJob_ =
      worker_->ask({.fields = FilmPictureWanted{.time = wanted, .width = width, .height = height},
                    .output = pictureMemory_,
                    .deadline = std::min(filmPictureTime, platform().workers.limits().deadline)},
                   {playback_, onPicture});
}

void Video::showPicture(const WorkerReply& reply, int width, int height) {
  if (reply.failed) return fail();
  MessageReader fields(reply.fields);
  const std::optional<FilmPictureDrawn> drawn = FilmPictureDrawn::read(fields);
  if (!drawn) return fail();
  // No picture at that time is no failure: the last one stays.
  if (!drawn->shown) return;
  std::optional<Bitmap> bitmap =
      reply.output ? pictureIn(*reply.output, width, height) : std::nullopt;
  if (!bitmap) return fail();
  if (picture_) {
    picture_->setPixels(std::move(*bitmap));
  } else {
    picture_ = Texture::fromPixels(std::move(*bitmap));
  }
}

void Video::startSound() {
  // What is buffered belongs to the old position, so the sound begins anew, sought from time_.
  stopSound();
  if (!film_ || !film_->hasSound || !worker_ || !platform().audio.audible()) return;
  soundWanted_ = true;
  soundFrom_ = time_;
  askSound();
}

void Video::askSound() {
  if (!soundWanted_ || !worker_ || soundJob_.pending()) return;
  // At 48000 samples a second, 250 ms are 12000 samples, so about three chunks of 4096 are kept
  // ahead. A seek is asked for whatever is buffered.
  if (sound_ && !soundFrom_ && sound_->buffered() >= soundAhead / 1s * sound_->rate()) return;
  if (!soundMemory_) {
    std::optional<SharedMemory> memory = SharedMemory::make(soundChunk * sizeof(StereoSample));
    if (!memory) return stopSound();
    soundMemory_ = std::make_shared<SharedMemory>(std::move(*memory));
  }
  const FilmSoundWanted wanted{.from = soundFrom_};
  // wanted has to copy soundFrom_ before this empties it. Later requests then carry no time, and
  // addSound leaves their samples uncut.
  const bool sought = std::exchange(soundFrom_, std::nullopt).has_value();
  soundJob_ = worker_->ask(
      {.fields = wanted, .output = soundMemory_},
      {playback_, [this, sought](const WorkerReply& reply) { addSound(reply, sought); }});
}

void Video::addSound(const WorkerReply& reply, bool sought) {
  if (reply.failed) return fail();
  MessageReader fields(reply.fields);
  const std::optional<FilmSoundGiven> given = FilmSoundGiven::read(fields, soundChunk);
  // The count is the worker's word, so it is held against the memory before the samples are read.
  if (!given || !reply.output || reply.output->size() < given->count * sizeof(StereoSample)) {
    return fail();
  }
  const auto [rate, count, start] = *given;
  // A FilmSound has one rate for life. Without a usable one the sound ends, and the pictures go
  // on.
  if (rate == 0 || (sound_ && sound_->rate() != rate)) return stopSound();
  if (count == 0) {
    // No samples means the end of the sound: what is buffered may still play out, but no more is
    // asked for.
    if (sound_) sound_->finish();
    soundWanted_ = false;
    return;
  }
  std::span samples(reinterpret_cast<const StereoSample*>(reply.output->bytes().data()), count);
  if (sought) {
    // The pictures went on while it was sought: what they have passed is left out, and where
    // that is more than came, it is sought again from where they are now.
    const double behind = std::max((time_ - start) / 1s * rate, 0.0);
    if (behind >= static_cast<double>(count)) {
      soundFrom_ = time_;
      return askSound();
    }
    samples = samples.subspan(static_cast<std::size_t>(behind));
  }
  if (!sound_) {
    sound_ = std::make_shared<FilmSound>(rate);
    voice_ = platform().audio.playBeside(FilmSound::source(sound_));
  }
  sound_->add(samples);
}

void Video::stopSound() {
  soundWanted_ = false;
  soundFrom_.reset();
  soundJob_.cancel();
  sound_.reset();
  if (voice_) std::exchange(voice_, nullptr)->stop();
}

void Video::paint(Painter& painter) const {
  if (!picture_ || !painter.sees(*localBounds())) return;
  // Kept for askPicture, which cannot know the scale before the video has been drawn once and uses
  // the device's until then.
  pixelsPerUnit_ = painter.pixelsPerUnit();
  const Size pixels = picture_->pixelSize();
  // The picture is fitted again here, so one made for an earlier scale, or a film smaller than its
  // place, still fills the same area.
  const double fit = std::min(size_.width / pixels.width, size_.height / pixels.height);
  painter.drawAbove({.texture = picture_, .color = fill},
                    Rect::around({}, {pixels.width * fit, pixels.height * fit}));
}

NodeDescription Video::describe() const {
  return {.kind = "video", .image = source_};
}

void Video::onFree() {
  // The jobs and the ticker are stopped before playback_, to which their callbacks are tied, ends.
  unload({});
  ticker_.clear();
  playback_.end();
}

}  // namespace jumblix

/*
 * Reads a film's pictures and sound through separate tracks over the same bytes, opening the
 * sound's only once a start time is given.
 */
#include "worker/film/film.hpp"

namespace jumblix {

std::unique_ptr<Film> Film::open(SharedMemory bytes, std::int64_t maxPixels) {
  std::unique_ptr<Track> track = Track::open(bytes.text(), AVMEDIA_TYPE_VIDEO, maxPixels);
  if (!track || track->width() <= 0 || track->height() <= 0) return nullptr;
  return std::unique_ptr<Film>(new Film(std::move(bytes), std::move(track)));
}

// Members are initialised in declared order, so pictures_, which takes the track, must stay
// declared after those that query it.
Film::Film(SharedMemory bytes, std::unique_ptr<Track> track)
    : bytes_(std::move(bytes)),
      width_(track->width()),
      height_(track->height()),
      hasSound_(track->hasStream(AVMEDIA_TYPE_AUDIO)),
      pictures_(std::move(track)) {}

bool Film::picture(Millis time, int width, int height, std::span<std::byte> into) {
  const AVFrame* frame = pictures_.at(time);
  return frame && pictures_.draw(*frame, width, height, into);
}

Film::Sound Film::sound(std::optional<Millis> from, std::span<StereoSample> into) {
  if (!hasSound_ || soundFailed_) return {};
  if (from && sound_ && !sound_->seek(*from)) sound_.reset();
  if (from && !sound_) {
    sound_ = SoundTrack::open(Track::open(bytes_.text(), AVMEDIA_TYPE_AUDIO), *from);
  }
  if (!sound_) {
    // Without a start time no opening was tried, so a later call still may; a failed opening is
    // final.
    soundFailed_ = from.has_value();
    return {};
  }
  // Asked before read, since it must be the time of the first sample read.
  const Millis start = sound_->next();
  return {.rate = sound_->rate(), .count = sound_->read(into), .start = start};
}

}  // namespace jumblix

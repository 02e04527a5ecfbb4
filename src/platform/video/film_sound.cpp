/*
 * Passes sound between threads through one queue under a mutex: add() appends to its end, and the
 * source's read() takes from its front. The source shares ownership, so the queue lives at least
 * as long as it does.
 */
#include "platform/video/film_sound.hpp"

#include <algorithm>

namespace jumblix {

class FilmSound::Source : public SampleSource {
public:
  explicit Source(std::shared_ptr<FilmSound> sound) : sound_(std::move(sound)) {}

  int rate() const override { return sound_->rate(); }
  std::size_t read(std::span<StereoSample> samples) override { return sound_->take(samples); }

private:
  std::shared_ptr<FilmSound> sound_;
};

std::unique_ptr<SampleSource> FilmSound::source(std::shared_ptr<FilmSound> sound) {
  return std::make_unique<Source>(std::move(sound));
}

void FilmSound::add(std::span<const StereoSample> samples) {
  const std::scoped_lock lock(mutex_);
  samples_.insert(samples_.end(), samples.begin(), samples.end());
}

void FilmSound::finish() {
  const std::scoped_lock lock(mutex_);
  finished_ = true;
}

std::size_t FilmSound::buffered() const {
  const std::scoped_lock lock(mutex_);
  return samples_.size();
}

std::size_t FilmSound::take(std::span<StereoSample> into) {
  const std::scoped_lock lock(mutex_);
  const std::size_t count = std::min(into.size(), samples_.size());
  std::copy_n(samples_.begin(), count, into.begin());
  samples_.erase(samples_.begin(), samples_.begin() + static_cast<std::ptrdiff_t>(count));
  // Until finish() is called, a gap is filled with silence and counted as read: with 200 samples
  // queued and 512 asked for, 312 silent ones follow and 512 is returned. Afterwards the count
  // falls short, down to 0.
  if (finished_) return count;
  std::fill(into.begin() + static_cast<std::ptrdiff_t>(count), into.end(), StereoSample{});
  return into.size();
}

}  // namespace jumblix

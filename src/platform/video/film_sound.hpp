#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <span>

#include "platform/audio/sample_source.hpp"

namespace jumblix {

/// A film's sound as its worker sends it: the game's thread keeps a little of it ahead of the
/// mixer, which reads it on the device's thread.
class FilmSound {
public:
  explicit FilmSound(int rate) : rate_(rate) {}

  int rate() const { return rate_; }
  void add(std::span<const StereoSample> samples);
  /// No more will be added.
  void finish();
  std::size_t buffered() const;

  /// For the mixer, as long as the film plays: silence where the worker has fallen behind.
  static std::unique_ptr<SampleSource> source(std::shared_ptr<FilmSound> sound);

private:
  class Source;

  std::size_t take(std::span<StereoSample> into);

  const int rate_;
  mutable std::mutex mutex_;
  std::deque<StereoSample> samples_;
  bool finished_ = false;
};

}  // namespace jumblix

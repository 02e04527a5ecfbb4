#pragma once

#include <memory>
#include <span>

#include "platform/audio/sample_source.hpp"
#include "worker/film/track.hpp"

namespace jumblix {

/// The sound of an MP4 file, from a given time on.
class SoundTrack {
public:
  /// Of the file's sound track as Track::open gives it, sought to that time. Null when there is
  /// none, or it cannot be played.
  static std::unique_ptr<SoundTrack> open(std::unique_ptr<Track> track, Millis from);

  int rate() const { return rate_; }
  /// When the next sample that `read` gives is due.
  Millis next() const;
  /// Answers how many samples it has put at the start of `samples`: none once it is over.
  std::size_t read(std::span<StereoSample> samples);
  /// To that time, by the track's index rather than by decoding what lies between.
  bool seek(Millis time);

private:
  SoundTrack(std::unique_ptr<Track> track, int rate) : track_(std::move(track)), rate_(rate) {}
  const float* plane(int channel) const;

  std::unique_ptr<Track> track_;
  AvFrame frame_;
  int rate_;
  int place_ = 0;
};

}  // namespace jumblix

#pragma once

#include <cstddef>
#include <span>

#include "worker/film/track.hpp"

struct SwsContext;

namespace jumblix {

/// A film's pictures, decoded when they are asked for.
class Pictures {
public:
  /// What one picture may cost: a file's frames may crowd so that thousands are due in each. A
  /// film that needs more falls behind, and catches up at the next key frame.
  static constexpr int packetsPerPicture = 16;

  explicit Pictures(std::unique_ptr<Track> track);

  Millis duration() const { return track_->duration(); }
  /// The last picture that could be decoded up to that time; null when there is none yet.
  const AVFrame* at(Millis time);
  /// Scales a picture to that size, as RGBA. Answers whether it could.
  bool draw(const AVFrame& frame, int width, int height, std::span<std::byte> into);
  std::int64_t packetsDecoded() const { return track_->packetsDecoded(); }

private:
  std::unique_ptr<Track> track_;
  std::unique_ptr<SwsContext, void (*)(SwsContext*)> converter_;
  AvFrame shown_;
  AvFrame next_;
  Millis time_ = Millis::max();
  /// The first picture after a seek is shown, whatever its time.
  bool seeked_ = false;
};

}  // namespace jumblix

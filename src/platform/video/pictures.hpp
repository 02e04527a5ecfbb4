#pragma once

#include "platform/render/bitmap.hpp"
#include "platform/video/track.hpp"

struct SwsContext;

namespace jumblix {

class Texture;

/// A video's pictures, decoded when they are asked for.
class Pictures {
public:
  /// What one picture may cost: a file's frames may crowd so that thousands are due in each. A
  /// video that needs more falls behind, and catches up at the next key frame.
  static constexpr int packetsPerPicture = 16;

  explicit Pictures(std::unique_ptr<Track> track);

  Millis duration() const { return track_->duration(); }
  /// The last picture that could be decoded up to that time; null when there is none.
  const std::shared_ptr<Texture>& at(Millis time);
  std::int64_t packetsDecoded() const { return track_->packetsDecoded(); }

private:
  void show(const AVFrame& frame);

  std::unique_ptr<Track> track_;
  std::unique_ptr<SwsContext, void (*)(SwsContext*)> converter_;
  std::shared_ptr<Texture> texture_;
  AvFrame next_;
  Millis time_ = Millis::max();
  /// The first picture after a seek is shown, whatever its time.
  bool seeked_ = false;
};

}  // namespace jumblix

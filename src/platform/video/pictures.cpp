/*
 * Decodes a track up to the time asked for and converts the last picture due into a texture. A
 * picture that comes too early waits in next_ for a later call. When nothing new is due, the
 * texture of the call before is returned.
 */
#include "platform/video/pictures.hpp"

#include <array>
#include <utility>

extern "C" {
#include <libswscale/swscale.h>
}

#include "platform/display/textures.hpp"

namespace jumblix {
namespace {

/// A file's times are rounded to its own ticks.
constexpr Millis timeTolerance = 1ms;
/// The fast conversion turns white into a light grey, which shows against a white screen.
constexpr int exactColors = SWS_POINT | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INT;

}  // namespace

Pictures::Pictures(std::unique_ptr<Track> track)
    : track_(std::move(track)), converter_(nullptr, sws_freeContext) {}

const std::shared_ptr<Texture>& Pictures::at(Millis time) {
  track_->allowPackets(packetsPerPicture);
  // time_ starts at its maximum, so the first call seeks too. Later ones seek to go back, or to
  // skip to a key frame ahead.
  if (time < time_ || track_->keyFrameAhead(time)) {
    track_->seek(time);
    next_.reset();
    seeked_ = true;
  }
  time_ = time;
  AvFrame due;
  while (next_ || (next_ = track_->decodeNext(time))) {
    // Asked for 100 ms, a picture at 101 ms is still taken and one at 133 ms is kept for later,
    // unless it is the first since a seek.
    if (!std::exchange(seeked_, false) && track_->startOf(*next_) > time + timeTolerance) break;
    due = std::move(next_);
  }
  if (due) show(*due);
  return texture_;
}

void Pictures::show(const AVFrame& frame) {
  // The call reuses the old context or frees it, so ownership is released first and taken back
  // with the result.
  converter_.reset(sws_getCachedContext(
      converter_.release(), frame.width, frame.height, static_cast<AVPixelFormat>(frame.format),
      frame.width, frame.height, AV_PIX_FMT_RGBA, exactColors, nullptr, nullptr, nullptr));
  if (!converter_) return;
  constexpr int unchanged = 1 << 16;
  const int* const matrix = sws_getCoefficients(frame.colorspace);
  sws_setColorspaceDetails(converter_.get(), matrix, frame.color_range == AVCOL_RANGE_JPEG, matrix,
                           1, 0, unchanged, unchanged);

  Bitmap bitmap = Bitmap::filled(frame.width, frame.height);
  const std::array<std::uint8_t*, 4> planes{&bitmap.pixels.front().r};
  const std::array<int, 4> strides{frame.width * static_cast<int>(sizeof(Pixel))};
  sws_scale(converter_.get(), frame.data, frame.linesize, 0, frame.height, planes.data(),
            strides.data());
  // Changed in place, so whoever already holds the texture gets the new picture.
  if (texture_) {
    texture_->setPixels(std::move(bitmap));
  } else {
    texture_ = Texture::fromPixels(std::move(bitmap));
  }
}

}  // namespace jumblix

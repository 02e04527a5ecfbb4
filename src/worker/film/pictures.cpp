#include "worker/film/pictures.hpp"

#include <array>
#include <utility>

extern "C" {
#include <libswscale/swscale.h>
}

namespace jumblix {
namespace {

/// A file's times are rounded to its own ticks.
constexpr Millis timeTolerance = 1ms;
/// The fast conversion turns white into a light grey, which shows against a white screen. A
/// picture shown smaller is averaged over its area.
constexpr int exactColors = SWS_ACCURATE_RND | SWS_FULL_CHR_H_INT;
constexpr int samePoints = SWS_POINT;
constexpr int averaged = SWS_AREA;
constexpr int bytesPerPixel = 4;

}  // namespace

Pictures::Pictures(std::unique_ptr<Track> track)
    : track_(std::move(track)), converter_(nullptr, sws_freeContext) {}

const AVFrame* Pictures::at(Millis time) {
  track_->allowPackets(packetsPerPicture);
  if (time < time_ || track_->keyFrameAhead(time)) {
    track_->seek(time);
    next_.reset();
    seeked_ = true;
  }
  time_ = time;
  while (next_ || (next_ = track_->decodeNext(time))) {
    if (!std::exchange(seeked_, false) && track_->startOf(*next_) > time + timeTolerance) break;
    shown_ = std::move(next_);
  }
  return shown_.get();
}

bool Pictures::draw(const AVFrame& frame, int width, int height, std::span<std::byte> into) {
  if (width <= 0 || height <= 0 || frame.width <= 0 || frame.height <= 0 ||
      into.size() < std::size_t{1} * width * height * bytesPerPixel) {
    return false;
  }
  const bool same = width == frame.width && height == frame.height;
  converter_.reset(sws_getCachedContext(
      converter_.release(), frame.width, frame.height, static_cast<AVPixelFormat>(frame.format),
      width, height, AV_PIX_FMT_RGBA, exactColors | (same ? samePoints : averaged), nullptr,
      nullptr, nullptr));
  if (!converter_) return false;
  constexpr int unchanged = 1 << 16;
  const int* const matrix = sws_getCoefficients(frame.colorspace);
  // Where the format has no such details, the conversion's own serve.
  static_cast<void>(sws_setColorspaceDetails(converter_.get(), matrix,
                                             frame.color_range == AVCOL_RANGE_JPEG, matrix, 1, 0,
                                             unchanged, unchanged));
  const std::array<std::uint8_t*, 4> planes{reinterpret_cast<std::uint8_t*>(into.data())};
  const std::array<int, 4> strides{width * bytesPerPixel};
  return sws_scale(converter_.get(), frame.data, frame.linesize, 0, frame.height, planes.data(),
                   strides.data()) == height;
}

}  // namespace jumblix

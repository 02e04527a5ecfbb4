#pragma once

#include <memory>
#include <string>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include "platform/core/time.hpp"
#include "platform/files/memory_file.hpp"

namespace jumblix {

/// Lets a unique_ptr hold what libav frees through the address of a pointer.
template <class T, void (*release)(T**)>
struct AvRelease {
  void operator()(T* object) const { release(&object); }
};
template <class T, void (*release)(T**)>
using AvPointer = std::unique_ptr<T, AvRelease<T, release>>;

using AvFrame = AvPointer<AVFrame, av_frame_free>;

/// The pictures or the sound of an MP4 file in memory. No other format is tried, because some
/// would have libav open the files and addresses that they name.
class Track {
public:
  static constexpr std::int64_t largestPictures = std::int64_t{4096} * 2304;

  /// Reads only the header. Null when the file is damaged or has no such track, or its pictures
  /// have more pixels than that.
  static std::unique_ptr<Track> open(std::shared_ptr<const std::string> bytes, AVMediaType type,
                                     std::int64_t maxPixels = largestPictures);

  Millis duration() const { return timeOf(stream_->duration); }
  Millis startOf(const AVFrame& frame) const;

  /// Null at the end.
  AvFrame decodeNext();
  /// To the last key frame that is not later.
  void seek(Millis time);

private:
  static void closeInput(AVIOContext** input);

  Track(std::shared_ptr<const std::string> bytes, std::int64_t maxPixels)
      : file_(std::move(bytes)), maxPixels_(maxPixels) {}
  bool readHeader(AVMediaType type);
  bool openDecoder();
  void feedDecoder();
  Millis timeOf(std::int64_t ticks) const;

  MemoryFile file_;
  std::int64_t maxPixels_;
  AvPointer<AVIOContext, closeInput> input_;
  AvPointer<AVFormatContext, avformat_close_input> format_;
  AvPointer<AVCodecContext, avcodec_free_context> decoder_;
  const AVCodec* codec_ = nullptr;
  const AVStream* stream_ = nullptr;
};

}  // namespace jumblix

#pragma once

#include <limits>
#include <memory>
#include <string>
#include <string_view>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include "platform/core/time.hpp"
#include "platform/files/memory_file.hpp"
#include "platform/outside/limits.hpp"

namespace jumblix {

/// Lets a unique_ptr hold what libav frees through the address of a pointer.
template <class T, void (*release)(T**)>
struct AvRelease {
  void operator()(T* object) const { release(&object); }
};
template <class T, void (*release)(T**)>
using AvPointer = std::unique_ptr<T, AvRelease<T, release>>;

using AvFrame = AvPointer<AVFrame, av_frame_free>;

/// Has libav say nothing: what it would say comes from outside input.
void quietenLibav();

/// The pictures or the sound of an MP4 file in memory. No other format is tried, because some
/// would have libav open the files and addresses that they name.
class Track {
public:
  /// Reads only the header, of bytes that outlast the track. Null when the file is damaged or has
  /// no such track, or its pictures have more pixels than that.
  static std::unique_ptr<Track> open(std::string_view bytes, AVMediaType type,
                                     std::int64_t maxPixels = worker_limits::mostOwnFilmPixels);

  Millis duration() const { return timeOf(stream_->duration); }
  int width() const { return stream_->codecpar->width; }
  int height() const { return stream_->codecpar->height; }
  /// Whether the file has a track of that kind too.
  bool hasStream(AVMediaType type) const;
  Millis startOf(const AVFrame& frame) const;

  /// Null at the end, and once the packets allowed have been read. A picture that is over before
  /// `skipBefore` is left undecoded where the codec can do without it.
  AvFrame decodeNext(Millis skipBefore = -Millis::max());
  /// To the last key frame that is not later.
  void seek(Millis time);
  /// Whether seeking there would land beyond what has been read, and so save decoding up to it.
  bool keyFrameAhead(Millis time) const;

  /// Bounds how many packets of the track the decoding from now on may decode, and how many of
  /// the file's other streams it may pass over on the way.
  void allowPackets(std::int64_t count);
  /// What decoding has cost so far.
  std::int64_t packetsDecoded() const { return packetsDecoded_; }

private:
  static void closeInput(AVIOContext** input);

  Track(std::string_view bytes, std::int64_t maxPixels) : file_(bytes), maxPixels_(maxPixels) {}
  bool readHeader(AVMediaType type);
  bool openDecoder();
  void feedDecoder(Millis skipBefore);
  Millis timeOf(std::int64_t ticks) const;
  std::int64_t ticksOf(Millis time) const;
  const AVIndexEntry* keyFrameBefore(Millis time) const;

  MemoryFile file_;
  std::int64_t maxPixels_;
  AvPointer<AVIOContext, closeInput> input_;
  AvPointer<AVFormatContext, avformat_close_input> format_;
  AvPointer<AVCodecContext, avcodec_free_context> decoder_;
  bool decoderFailed_ = false;
  const AVCodec* codec_ = nullptr;
  AVStream* stream_ = nullptr;
  std::int64_t packetsDecoded_ = 0;
  std::int64_t decodesLeft_ = std::numeric_limits<std::int64_t>::max();
  std::int64_t readsLeft_ = std::numeric_limits<std::int64_t>::max();
  /// The decoding time of the last packet of the track that was read.
  std::int64_t readUpTo_ = std::numeric_limits<std::int64_t>::min();
};

}  // namespace jumblix

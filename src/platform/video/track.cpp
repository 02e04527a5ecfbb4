/*
 * Demuxes and decodes one stream of an MP4 file held in memory. open reads the header and picks
 * the stream; decodeNext then pulls one frame at a time, and seek moves demuxer and decoder back
 * together. The decoder is made by whichever of those two is called first. libav reads through
 * callbacks that keep the address of file_, so a Track must stay where it was made.
 */
#include "platform/video/track.hpp"

namespace jumblix {
namespace {

constexpr int bufferBytes = 32 << 10;

// libav wants AVERROR_EOF at the end of a custom input, not a count of 0.
int readBytes(void* file, std::uint8_t* into, int count) {
  const auto read = static_cast<int>(static_cast<MemoryFile*>(file)->read(into, count));
  return read > 0 ? read : AVERROR_EOF;
}

// libav also asks for the size through this callback. AVSEEK_FORCE is only a hint, and is masked
// off to leave a plain whence.
std::int64_t seekBytes(void* file, std::int64_t offset, int whence) {
  auto& memory = *static_cast<MemoryFile*>(file);
  return whence == AVSEEK_SIZE ? memory.size() : memory.seek(offset, whence & ~AVSEEK_FORCE);
}

}  // namespace

std::unique_ptr<Track> Track::open(std::shared_ptr<const std::string> bytes, AVMediaType type,
                                   std::int64_t maxPixels) {
  av_log_set_level(AV_LOG_QUIET);
  std::unique_ptr<Track> track(new Track(std::move(bytes), maxPixels));
  return track->readHeader(type) ? std::move(track) : nullptr;
}

// libav may have replaced the buffer since it was allocated, so it is freed through the context,
// which does not free it itself.
void Track::closeInput(AVIOContext** input) {
  av_freep(&(*input)->buffer);
  avio_context_free(input);
}

bool Track::readHeader(AVMediaType type) {
  input_.reset(avio_alloc_context(static_cast<std::uint8_t*>(av_malloc(bufferBytes)), bufferBytes,
                                  0, &file_, readBytes, nullptr, seekBytes));
  AVFormatContext* format = avformat_alloc_context();
  format->pb = input_.get();
  // A failed open frees the context, so format_ takes it only after success.
  if (avformat_open_input(&format, "", av_find_input_format("mp4"), nullptr) < 0) return false;
  format_.reset(format);

  const int index = av_find_best_stream(format, type, -1, -1, &codec_, 0);
  if (index < 0) return false;
  stream_ = format->streams[index];
  const AVCodecParameters& codec = *stream_->codecpar;
  // Sound has no width or height, so its product is 0.
  return stream_->duration > 0 && std::int64_t{codec.width} * codec.height <= maxPixels_;
}

Millis Track::timeOf(std::int64_t ticks) const {
  // With a time base of 1/90000, 45000 ticks give 500 ms.
  return 1000.0ms * static_cast<double>(ticks) * av_q2d(stream_->time_base);
}

Millis Track::startOf(const AVFrame& frame) const {
  return timeOf(frame.best_effort_timestamp);
}

bool Track::openDecoder() {
  if (!decoder_) {
    decoder_.reset(avcodec_alloc_context3(codec_));
    avcodec_parameters_to_context(decoder_.get(), stream_->codecpar);
    decoder_->pkt_timebase = stream_->time_base;
    decoder_->max_pixels = maxPixels_;
    avcodec_open2(decoder_.get(), codec_, nullptr);
  }
  return avcodec_is_open(decoder_.get()) != 0;
}

AvFrame Track::decodeNext() {
  if (!openDecoder()) return nullptr;
  AvFrame frame(av_frame_alloc());
  int result = 0;
  // EAGAIN asks for more input. Packets of other streams feed nothing, so this may go round often;
  // the end and errors both leave the loop and give null.
  while ((result = avcodec_receive_frame(decoder_.get(), frame.get())) == AVERROR(EAGAIN)) {
    feedDecoder();
  }
  return result == 0 ? std::move(frame) : nullptr;
}

void Track::feedDecoder() {
  const AvPointer<AVPacket, av_packet_free> packet(av_packet_alloc());
  if (av_read_frame(format_.get(), packet.get()) < 0) {
    avcodec_send_packet(decoder_.get(), nullptr);  // Has it give up the frames that it holds.
  } else if (packet->stream_index == stream_->index) {
    avcodec_send_packet(decoder_.get(), packet.get());
  }
}

void Track::seek(Millis time) {
  av_seek_frame(format_.get(), stream_->index, static_cast<std::int64_t>(time / timeOf(1)),
                AVSEEK_FLAG_BACKWARD);
  // Without the flush, frames from before the seek would still come, and a decoder drained at the
  // end would take no more packets.
  if (openDecoder()) avcodec_flush_buffers(decoder_.get());
}

}  // namespace jumblix

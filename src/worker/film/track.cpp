#include "worker/film/track.hpp"

#include <algorithm>

namespace jumblix {
namespace {

constexpr int bufferBytes = 32 << 10;
/// Packets of the other streams that are only passed over, a sound track's some two for each
/// picture, cost little beside decoding.
constexpr std::int64_t readsPerDecode = 64;

int readBytes(void* file, std::uint8_t* into, int count) {
  const auto read = static_cast<int>(static_cast<MemoryFile*>(file)->read(into, count));
  return read > 0 ? read : AVERROR_EOF;
}

std::int64_t seekBytes(void* file, std::int64_t offset, int whence) {
  auto& memory = *static_cast<MemoryFile*>(file);
  return whence == AVSEEK_SIZE ? memory.size() : memory.seek(offset, whence & ~AVSEEK_FORCE);
}

}  // namespace

void quietenLibav() {
  av_log_set_level(AV_LOG_QUIET);
}

std::unique_ptr<Track> Track::open(std::string_view bytes, AVMediaType type,
                                   std::int64_t maxPixels) {
  std::unique_ptr<Track> track(new Track(bytes, maxPixels));
  return track->readHeader(type) ? std::move(track) : nullptr;
}

void Track::closeInput(AVIOContext** input) {
  av_freep(&(*input)->buffer);
  avio_context_free(input);
}

bool Track::readHeader(AVMediaType type) {
  auto* buffer = static_cast<std::uint8_t*>(av_malloc(bufferBytes));
  if (!buffer) return false;
  input_.reset(avio_alloc_context(buffer, bufferBytes, 0, &file_, readBytes, nullptr, seekBytes));
  if (!input_) {
    av_free(buffer);
    return false;
  }
  AVFormatContext* format = avformat_alloc_context();
  if (!format) return false;
  format->pb = input_.get();
  if (avformat_open_input(&format, "", av_find_input_format("mp4"), nullptr) < 0) return false;
  format_.reset(format);

  const int index = av_find_best_stream(format, type, -1, -1, &codec_, 0);
  if (index < 0) return false;
  stream_ = format->streams[index];
  const AVCodecParameters& codec = *stream_->codecpar;
  return stream_->duration > 0 && std::int64_t{codec.width} * codec.height <= maxPixels_;
}

bool Track::hasStream(AVMediaType type) const {
  return av_find_best_stream(format_.get(), type, -1, -1, nullptr, 0) >= 0;
}

Millis Track::timeOf(std::int64_t ticks) const {
  return 1000.0ms * static_cast<double>(ticks) * av_q2d(stream_->time_base);
}

std::int64_t Track::ticksOf(Millis time) const {
  // Within what a double holds exactly, and so what a file's own times can be.
  constexpr double largest = 1LL << 53;
  return static_cast<std::int64_t>(std::clamp(time / timeOf(1), -largest, largest));
}

Millis Track::startOf(const AVFrame& frame) const {
  return timeOf(frame.best_effort_timestamp);
}

bool Track::openDecoder() {
  if (!decoder_ && !decoderFailed_) {
    // Under a limit of memory, any of these may fail.
    decoder_.reset(avcodec_alloc_context3(codec_));
    decoderFailed_ =
        !decoder_ || avcodec_parameters_to_context(decoder_.get(), stream_->codecpar) < 0;
    if (!decoderFailed_) {
      decoder_->pkt_timebase = stream_->time_base;
      decoder_->max_pixels = maxPixels_;
      decoderFailed_ = avcodec_open2(decoder_.get(), codec_, nullptr) < 0;
    }
  }
  return !decoderFailed_ && avcodec_is_open(decoder_.get()) != 0;
}

AvFrame Track::decodeNext(Millis skipBefore) {
  if (!openDecoder()) return nullptr;
  AvFrame frame(av_frame_alloc());
  if (!frame) return nullptr;
  int result = 0;
  while ((result = avcodec_receive_frame(decoder_.get(), frame.get())) == AVERROR(EAGAIN)) {
    if (decodesLeft_ <= 0 || readsLeft_ <= 0) return nullptr;
    feedDecoder(skipBefore);
  }
  return result == 0 ? std::move(frame) : nullptr;
}

void Track::feedDecoder(Millis skipBefore) {
  const AvPointer<AVPacket, av_packet_free> packet(av_packet_alloc());
  --readsLeft_;
  if (!packet) {
    readsLeft_ = 0;
  } else if (av_read_frame(format_.get(), packet.get()) < 0) {
    // Has it give up the frames that it holds.
    if (avcodec_send_packet(decoder_.get(), nullptr) < 0) readsLeft_ = 0;
  } else if (packet->stream_index == stream_->index) {
    --decodesLeft_;
    ++packetsDecoded_;
    if (packet->dts != AV_NOPTS_VALUE) readUpTo_ = packet->dts;
    // A picture that nothing refers to costs nothing when it is not shown.
    const bool over = packet->pts != AV_NOPTS_VALUE && packet->duration > 0 &&
                      timeOf(packet->pts) + timeOf(packet->duration) < skipBefore;
    decoder_->skip_frame = over ? AVDISCARD_NONREF : AVDISCARD_DEFAULT;
    // A damaged packet is passed over; without memory, decoding ends.
    if (avcodec_send_packet(decoder_.get(), packet.get()) == AVERROR(ENOMEM)) readsLeft_ = 0;
  }
}

void Track::allowPackets(std::int64_t count) {
  decodesLeft_ = count;
  readsLeft_ = count * readsPerDecode;
}

void Track::seek(Millis time) {
  // One that fails leaves the demuxer where it was, and decoding goes on from there.
  if (av_seek_frame(format_.get(), stream_->index, ticksOf(time), AVSEEK_FLAG_BACKWARD) < 0) return;
  const AVIndexEntry* key = keyFrameBefore(time);
  readUpTo_ = key ? key->timestamp : std::numeric_limits<std::int64_t>::min();
  if (openDecoder()) avcodec_flush_buffers(decoder_.get());
}

const AVIndexEntry* Track::keyFrameBefore(Millis time) const {
  // The index holds decoding times, which run ahead of showing times by as much as the file's
  // first packet is early; a seek looks for a key frame that shows no later than the time.
  const AVIndexEntry* first = avformat_index_get_entry(stream_, 0);
  if (!first) return nullptr;
  const Millis early = std::max(timeOf(stream_->start_time) - timeOf(first->timestamp), Millis{});
  return avformat_index_get_entry_from_timestamp(stream_, ticksOf(time - early),
                                                 AVSEEK_FLAG_BACKWARD);
}

bool Track::keyFrameAhead(Millis time) const {
  const AVIndexEntry* key = keyFrameBefore(time);
  return key && key->timestamp > readUpTo_;
}

}  // namespace jumblix

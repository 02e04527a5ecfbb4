/*
 * Converts audio to and from the bytes of an MP3 or WAV file through libsndfile, without touching
 * the disk. Both encode and decode go through open, which ties the library to a MemoryFile by
 * means of callbacks. The library keeps that object's address, so it must stay in place and
 * outlive the handle; both functions declare it first for this reason. Failures to open or to
 * write are thrown with the library's own message.
 */
#include "content/sound/audio_file.hpp"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <mutex>
#include <stdexcept>

#include <sndfile.h>

namespace jumblix::content::sound {
namespace {

/// From 0 (best) to 1 (smallest); this gives about 150 kbit/s in stereo.
constexpr double mp3Compression = 0.35;

/// A file in memory, as libsndfile wants to see one.
struct MemoryFile {
  std::string bytes;
  // Shared by reading and writing, as in a real file. It may lie beyond the end after a seek.
  sf_count_t position = 0;

  sf_count_t size() const { return std::ssize(bytes); }
};

MemoryFile& fileAt(void* address) {
  return *static_cast<MemoryFile*>(address);
}

// An offset from the start needs no adjustment. The result is held at zero but not at the end,
// since readFrom and writeTo cope with a position past it.
sf_count_t seekIn(sf_count_t offset, int origin, void* address) {
  MemoryFile& file = fileAt(address);
  if (origin == SEEK_CUR) offset += file.position;
  if (origin == SEEK_END) offset += file.size();
  return file.position = std::max<sf_count_t>(offset, 0);
}

sf_count_t readFrom(void* target, sf_count_t count, void* address) {
  MemoryFile& file = fileAt(address);
  // Zero tells the library that the file has ended. Without this line, a position past the end
  // would make the count below negative.
  if (file.position >= file.size()) return 0;
  count = std::min(count, file.size() - file.position);
  std::copy_n(file.bytes.begin() + file.position, count, static_cast<char*>(target));
  file.position += count;
  return count;
}

sf_count_t writeTo(const void* source, sf_count_t count, void* address) {
  MemoryFile& file = fileAt(address);
  // Grows the file when needed but never shrinks it, so going back to rewrite a header keeps the
  // sound behind it: 44 bytes written at position 0 of 100 leave 100. A gap left by a seek past
  // the end is filled with zeros.
  file.bytes.resize(static_cast<std::size_t>(std::max(file.size(), file.position + count)));
  std::copy_n(static_cast<const char*>(source), count, file.bytes.begin() + file.position);
  file.position += count;
  return count;
}

using SoundFile = std::unique_ptr<SNDFILE, int (*)(SNDFILE*)>;

SoundFile open(MemoryFile& file, int mode, SF_INFO& info) {
  // This may be a local, as libsndfile copies the table of callbacks; the file itself it knows
  // only by address.
  SF_VIRTUAL_IO access{.get_filelen = [](void* address) { return fileAt(address).size(); },
                       .seek = seekIn,
                       .read = readFrom,
                       .write = writeTo,
                       .tell = [](void* address) { return fileAt(address).position; }};
  // Opening reports its errors through a global.
  static std::mutex opening;
  // Held until the message has been read, because jobs run on several threads and another failed
  // opening could replace it.
  const std::scoped_lock lock(opening);
  SoundFile opened(sf_open_virtual(&access, mode, &info, &file), sf_close);
  if (!opened) throw std::runtime_error(sf_strerror(nullptr));
  return opened;
}

}  // namespace

// The comparison is case-sensitive, so ".MP3" is refused.
AudioFormat formatOf(const std::string& path) {
  if (path.ends_with(".mp3")) return AudioFormat::mp3;
  if (path.ends_with(".wav")) return AudioFormat::wav;
  throw std::invalid_argument(path + " ends in neither .mp3 nor .wav");
}

std::string encode(const Audio& audio, AudioFormat format) {
  Signal interleaved;
  for (std::size_t frame = 0; frame < audio.frames(); ++frame) {
    // libsndfile expects one sample of each channel in turn: left 0, right 0, left 1, right 1.
    // Each channel therefore needs as many samples as audio.frames() reports.
    for (const Signal& channel : audio.channels) interleaved.push_back(channel[frame]);
  }
  const bool mp3 = format == AudioFormat::mp3;
  SF_INFO info{
      .samplerate = sampleRate,
      .channels = static_cast<int>(audio.channels.size()),
      .format = mp3 ? SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III : SF_FORMAT_WAV | SF_FORMAT_PCM_16};
  MemoryFile memory;
  SoundFile file = open(memory, SFM_WRITE, info);
  if (mp3) {
    double compression = mp3Compression;
    // Must precede the first write, when the encoder is set up.
    sf_command(file.get(), SFC_SET_COMPRESSION_LEVEL, &compression, sizeof compression);
  }
  const sf_count_t count = std::ssize(interleaved);
  // Counts single samples, not frames: 1000 stereo frames are 2000. A short write is an error.
  if (sf_write_float(file.get(), interleaved.data(), count) != count) {
    throw std::runtime_error(sf_strerror(file.get()));
  }
  file.reset();  // Closing writes the header that holds the exact length.
  // Only now are the bytes complete and no longer needed by the library. A member is not moved
  // implicitly on return, hence the std::move.
  return std::move(memory.bytes);
}

Audio decode(std::string bytes) {
  MemoryFile memory{std::move(bytes)};
  SF_INFO info{};
  const SoundFile file = open(memory, SFM_READ, info);
  Signal interleaved(static_cast<std::size_t>(info.frames * info.channels));
  // Fewer samples may arrive than the header announced, so the loop below trusts this count and
  // not the size of the buffer.
  const sf_count_t count = sf_read_float(file.get(), interleaved.data(), std::ssize(interleaved));
  Audio audio{std::vector<Signal>(static_cast<std::size_t>(info.channels))};
  for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
    // Undoes the interleaving: in stereo, samples 0, 2 and 4 go to the first channel and 1, 3 and
    // 5 to the second.
    audio.channels[i % audio.channels.size()].push_back(interleaved[i]);
  }
  return audio;
}

}  // namespace jumblix::content::sound

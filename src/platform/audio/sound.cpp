/*
 * Reads sound files through libsndfile, from disk or from bytes in memory. Loading opens a decoder
 * just long enough to check the header and take the duration. Each play then opens a decoder of
 * its own, so plays of one sound keep separate positions and loop counts.
 */
#include "platform/audio/sound.hpp"

#include <vector>

#include <sndfile.h>

#include "platform/files/files.hpp"
#include "platform/files/memory_file.hpp"

namespace jumblix {
namespace {

MemoryFile& memoryAt(void* address) {
  return *static_cast<MemoryFile*>(address);
}

// Lets libsndfile read a MemoryFile as if it were a file; the last argument of each call is the
// address given to sf_open_virtual().
constexpr SF_VIRTUAL_IO memoryAccess{
    .get_filelen = [](void* file) -> sf_count_t { return memoryAt(file).size(); },
    .seek = [](sf_count_t offset, int whence, void* file) -> sf_count_t {
      return memoryAt(file).seek(offset, whence);
    },
    .read = [](void* into, sf_count_t count, void* file) -> sf_count_t {
      return memoryAt(file).read(into, count);
    },
    .tell = [](void* file) -> sf_count_t { return memoryAt(file).position(); },
};

class Decoder : public SampleSource {
public:
  Decoder(const std::string& file, int loops)
      : file_(sf_open(file.c_str(), SFM_READ, &info_), sf_close), loops_(loops) {}
  Decoder(std::shared_ptr<const std::string> bytes, int loops)
      : memory_(std::move(bytes)),
        access_(memoryAccess),
        file_(sf_open_virtual(&access_, SFM_READ, &info_, &*memory_), sf_close),
        loops_(loops) {}

  bool sound() const { return file_ && info_.frames > 0 && info_.frames < SF_COUNT_MAX; }
  // Only meaningful once sound() has held, since a file that did not open leaves the sample rate
  // at 0.
  Millis duration() const { return 1000.0ms * info_.frames / info_.samplerate; }
  int rate() const override { return info_.samplerate; }

  // Rewinds when a pass has run dry: 2 loops give three passes, and a negative count never runs
  // down. It tries again only once, so a file that yields nothing after the rewind ends the sound.
  std::size_t read(std::span<StereoSample> samples) override {
    if (const std::size_t count = decode(samples); count > 0 || loops_ == 0) return count;
    if (loops_ > 0) --loops_;
    return sf_seek(file_.get(), 0, SF_SEEK_SET) == 0 ? decode(samples) : 0;
  }

private:
  std::size_t decode(std::span<StereoSample> samples) {
    const std::size_t channels = info_.channels;
    interleaved_.resize(samples.size() * channels);
    const std::size_t count = sf_readf_float(file_.get(), interleaved_.data(), std::ssize(samples));
    // Mono goes to both sides; of more than two channels, the first two are heard.
    const std::size_t right = channels > 1 ? 1 : 0;
    for (std::size_t i = 0; i < count; ++i) {
      samples[i] = {interleaved_[i * channels], interleaved_[i * channels + right]};
    }
    return count;
  }

  // The order of these members matters. Opening file_ uses the memory, the access table and info_,
  // so they must exist before it, and closing it comes before they are destroyed.
  std::optional<MemoryFile> memory_;
  SF_VIRTUAL_IO access_{};
  SF_INFO info_{};
  std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file_;
  int loops_;
  std::vector<float> interleaved_;
};

}  // namespace

std::shared_ptr<Sound> Sound::load(const Files& files, std::string_view path,
                                   Audio::Loading loading) {
  const std::optional<std::string> file = files.locate(Folder::resources, path);
  if (!file) return nullptr;
  const Decoder header(*file, 0);
  return header.sound() ? std::make_shared<Sound>(files, path, loading, header.duration())
                        : nullptr;
}

std::unique_ptr<SampleSource> Sound::open(int loops) {
  std::unique_ptr<Decoder> decoder;
  if (loading_ == Audio::Loading::streamed) {
    decoder = std::make_unique<Decoder>(files_.locate(Folder::resources, path_).value(), loops);
  } else {
    // Read at the first play, and shared by the decoders of later ones.
    if (!bytes_) {
      bytes_ = std::make_shared<std::string>(files_.read(Folder::resources, path_).value_or(""));
    }
    decoder = std::make_unique<Decoder>(bytes_, loops);
  }
  return decoder->sound() ? std::move(decoder) : nullptr;
}

}  // namespace jumblix

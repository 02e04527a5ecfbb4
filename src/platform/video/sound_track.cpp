/*
 * Gives a track's sound as stereo samples, decoding frame by frame as read() needs them.
 * openSoundTrack() decodes the first frame ahead, because the rate comes from it, and answers null
 * when there is no track or that frame is not playable.
 */
#include "platform/video/sound_track.hpp"

#include "platform/video/track.hpp"

namespace jumblix {
namespace {

/// AAC and MP3 both decode to one plane of floats for each channel.
bool playable(const AvFrame& frame) {
  return frame && frame->format == AV_SAMPLE_FMT_FLTP && frame->sample_rate > 0;
}

class SoundTrack : public SampleSource {
public:
  // rate_ is read from frame_, as `first` has been moved from; frame_ must therefore stay declared
  // before rate_.
  SoundTrack(std::unique_ptr<Track> track, AvFrame first)
      : track_(std::move(track)), frame_(std::move(first)), rate_(frame_->sample_rate) {}

  int rate() const override { return rate_; }

  std::size_t read(std::span<StereoSample> samples) override {
    std::size_t count = 0;
    // An empty or unplayable frame ends the sound: it stays in frame_, so later reads return 0.
    while (count < samples.size() && playable(frame_)) {
      if (place_ < frame_->nb_samples) {
        samples[count++] = {plane(0)[place_], plane(1)[place_]};
        ++place_;
      } else {
        frame_ = track_->decodeNext();
        place_ = 0;
      }
    }
    return count;
  }

private:
  const float* plane(int channel) const {
    // Mono gives its one plane to both sides; of more than two channels only the first two are
    // used.
    const int last = frame_->ch_layout.nb_channels - 1;
    return reinterpret_cast<const float*>(frame_->extended_data[std::min(channel, last)]);
  }

  std::unique_ptr<Track> track_;
  AvFrame frame_;
  int rate_;
  int place_ = 0;
};

}  // namespace

std::unique_ptr<SampleSource> openSoundTrack(std::unique_ptr<Track> track, Millis from) {
  if (!track) return nullptr;
  if (from > 0ms) track->seek(from);
  AvFrame first = track->decodeNext();
  if (!playable(first)) return nullptr;
  return std::make_unique<SoundTrack>(std::move(track), std::move(first));
}

}  // namespace jumblix

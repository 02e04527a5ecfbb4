/*
 * Turns a decoded sound track into a run of stereo samples from a given time on. One decoded frame
 * is held, with the place in it of the next sample: reading moves that place on and decodes
 * another frame when it runs out, and seeking sets both.
 */
#include "worker/film/sound_track.hpp"

#include <algorithm>
#include <cmath>

namespace jumblix {
namespace {

/// AAC and MP3 both decode to one plane of floats for each channel.
bool playable(const AvFrame& frame, int rate) {
  return frame && frame->format == AV_SAMPLE_FMT_FLTP && frame->sample_rate == rate &&
         frame->ch_layout.nb_channels > 0 && frame->extended_data;
}

}  // namespace

std::unique_ptr<SoundTrack> SoundTrack::open(std::unique_ptr<Track> track, Millis from) {
  if (!track) return nullptr;
  AvFrame first = track->decodeNext();
  if (!first || first->sample_rate <= 0 || !playable(first, first->sample_rate)) return nullptr;
  std::unique_ptr<SoundTrack> sound(new SoundTrack(std::move(track), first->sample_rate));
  // Already taken from the decoder, so without this its samples would be lost.
  sound->frame_ = std::move(first);
  if (from > 0ms && !sound->seek(from)) return nullptr;
  return sound;
}

bool SoundTrack::seek(Millis time) {
  track_->seek(time);
  // The seek lands on the packet that holds the time, or a little before it.
  for (frame_ = track_->decodeNext(); playable(frame_, rate_); frame_ = track_->decodeNext()) {
    const Millis start = track_->startOf(*frame_);
    // Rounded up, so that no sample from before the time is given: at 48000 a second, 10 ms into a
    // frame skips 480. A time before the frame comes out negative and counts as 0.
    const double skipped = std::ceil((time - start) / 1s * rate_);
    if (skipped < frame_->nb_samples) {
      place_ = static_cast<int>(std::max(skipped, 0.0));
      return true;
    }
  }
  return false;
}

Millis SoundTrack::next() const {
  if (!frame_) return Millis::max();
  return track_->startOf(*frame_) + 1.0s * place_ / rate_;
}

const float* SoundTrack::plane(int channel) const {
  // Mono has its one plane read for both sides.
  const int last = frame_->ch_layout.nb_channels - 1;
  return reinterpret_cast<const float*>(frame_->extended_data[std::min(channel, last)]);
}

std::size_t SoundTrack::read(std::span<StereoSample> samples) {
  std::size_t count = 0;
  while (count < samples.size() && playable(frame_, rate_)) {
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

}  // namespace jumblix

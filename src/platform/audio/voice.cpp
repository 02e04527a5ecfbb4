/*
 * Turns one source into samples at the output rate, with a gain that glides. addTo() asks
 * nextResampled() for each output sample, which slides a window of four over what nextDecoded()
 * takes from the source's buffer. The game's thread reaches only the two atomics.
 */
#include "platform/audio/voice.hpp"

#include <algorithm>
#include <cmath>

namespace jumblix {
namespace {

constexpr float glideSeconds = 0.005F;
// Each sample covers 1 / 220.5 of the gain's remaining distance.
constexpr float glide = 1 / (glideSeconds * Voice::outputRate);
constexpr float inaudible = 1e-4F;

/// The Catmull-Rom curve between b and c.
float interpolate(float a, float b, float c, float d, float t) {
  return b + t / 2 * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)));
}

}  // namespace

Voice::Voice(std::unique_ptr<SampleSource> source, double gain)
    : wantedGain_(static_cast<float>(gain)),
      source_(std::move(source)),
      step_(static_cast<double>(source_->rate()) / outputRate) {}

bool Voice::addTo(std::span<StereoSample> mix) {
  const bool stopped = stopped_;
  const float wanted = stopped ? 0 : wantedGain_.load();
  // A volume is set just after the play, and must hold from the first sample.
  if (!begun_ || std::abs(wanted - gain_) < inaudible) gain_ = wanted;
  begun_ = true;

  for (StereoSample& sum : mix) {
    const StereoSample sample = nextResampled();
    gain_ += (wanted - gain_) * glide;
    sum.left += sample.left * gain_;
    sum.right += sample.right * gain_;
  }
  // A finished source is followed by silence until it fills the window, so the last real samples
  // are still heard.
  return samplesPastEnd_ < window_.size() && !(stopped && gain_ < inaudible);
}

StereoSample Voice::nextResampled() {
  // The phase starts at 3, so the first call loads three samples and begins exactly on the first.
  // A source at 22050 Hz steps by 0.5 and loads one for every two outputs.
  while (phase_ >= 1) {
    window_ = {window_[1], window_[2], window_[3], nextDecoded()};
    phase_ -= 1;
  }
  const auto t = static_cast<float>(phase_);
  phase_ += step_;
  const auto& [a, b, c, d] = window_;
  return {interpolate(a.left, b.left, c.left, d.left, t),
          interpolate(a.right, b.right, c.right, d.right, t)};
}

StereoSample Voice::nextDecoded() {
  if (unread_.empty() && samplesPastEnd_ == 0) unread_ = {decoded_.data(), source_->read(decoded_)};
  if (unread_.empty()) {
    ++samplesPastEnd_;
    return {};
  }
  const StereoSample sample = unread_.front();
  unread_ = unread_.subspan(1);
  return sample;
}

}  // namespace jumblix

/*
 * Sums the voices in blocks of 64 samples and limits the result. Each block is held back until the
 * next one has been summed, so the gain can come down before a loud block arrives. New voices wait
 * behind a lock until mix() collects them; the rest of the state belongs to the mixing thread.
 */
#include "platform/audio/mixer.hpp"

#include <algorithm>
#include <cmath>

namespace jumblix {
namespace {

constexpr float ceiling = 0.98F;
constexpr float recoverySeconds = 0.25F;
// The share of the way back to 1 that the gain regains in a block: 64 / 11025, or about 0.0058.
constexpr float recovery = Mixer::blockSize / (recoverySeconds * Voice::outputRate);

// A peak of 1.96 gives 0.5. Starting from the ceiling keeps quiet blocks at 1 and silence from
// dividing by zero.
float greatestGainFor(std::span<const StereoSample> samples) {
  float peak = ceiling;
  for (const StereoSample& sample : samples) {
    peak = std::max({peak, std::abs(sample.left), std::abs(sample.right)});
  }
  return ceiling / peak;
}

}  // namespace

void Mixer::add(std::shared_ptr<Voice> voice) {
  const std::scoped_lock lock(arrivalsMutex_);
  arrivals_.push_back(std::move(voice));
}

void Mixer::mix(std::span<StereoSample> output) {
  {
    const std::scoped_lock lock(arrivalsMutex_);
    voices_.insert(voices_.end(), arrivals_.begin(), arrivals_.end());
    arrivals_.clear();
  }
  for (StereoSample& sample : output) {
    if (handedOut_ == blockSize) mixBlock();
    sample = limited_[handedOut_++];
  }
}

void Mixer::mixBlock() {
  limited_ = ahead_;
  ahead_ = {};
  std::erase_if(voices_, [this](const auto& voice) { return !voice->addTo(ahead_); });

  // The gain is low enough for this block at both its ends, and so all through it.
  const float next = std::min(
      {std::lerp(gain_, 1.F, recovery), greatestGainFor(limited_), greatestGainFor(ahead_)});
  const float slope = (next - gain_) / blockSize;
  for (StereoSample& sample : limited_) {
    gain_ += slope;
    sample = {sample.left * gain_, sample.right * gain_};
  }
  // Drops the rounding error of the 64 additions.
  gain_ = next;
  handedOut_ = 0;
}

}  // namespace jumblix

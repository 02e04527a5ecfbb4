#pragma once

#include <array>
#include <atomic>
#include <memory>

#include "platform/audio/sample_source.hpp"

namespace jumblix {

/// One sound in the mixer. The game's thread sets its gain and stops it; the voice glides to each
/// new gain within a few milliseconds, so that neither clicks.
class Voice {
public:
  static constexpr int outputRate = 44100;

  Voice(std::unique_ptr<SampleSource> source, double gain);

  void setGain(double gain) { wantedGain_ = static_cast<float>(gain); }
  void stop() { stopped_ = true; }

  /// For the mixer. Adds the next samples to `mix`, and answers whether more will follow.
  bool addTo(std::span<StereoSample> mix);

private:
  StereoSample nextResampled();
  StereoSample nextDecoded();

  std::atomic<float> wantedGain_;
  std::atomic<bool> stopped_ = false;

  std::unique_ptr<SampleSource> source_;
  std::array<StereoSample, 1024> decoded_;
  std::span<StereoSample> unread_;
  std::size_t samplesPastEnd_ = 0;

  std::array<StereoSample, 4> window_{};  // The output lies between the middle two,
  double phase_ = 3;                      // this far from the first of them.
  double step_;
  float gain_ = 0;
  bool begun_ = false;
};

}  // namespace jumblix

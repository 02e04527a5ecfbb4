#pragma once

#include <array>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/audio/voice.hpp"

namespace jumblix {

/// Sums voices. A sum that would clip is turned down just before it comes, and up again slowly.
class Mixer {
public:
  /// How far the limiter looks ahead, and so how late the output is.
  static constexpr std::size_t blockSize = 64;

  /// From any thread.
  void add(std::shared_ptr<Voice> voice);
  /// From one thread.
  void mix(std::span<StereoSample> output);

private:
  using Block = std::array<StereoSample, blockSize>;

  void mixBlock();

  std::mutex arrivalsMutex_;
  std::vector<std::shared_ptr<Voice>> arrivals_;

  std::vector<std::shared_ptr<Voice>> voices_;
  Block ahead_{};
  Block limited_{};
  std::size_t handedOut_ = blockSize;
  float gain_ = 1;
};

}  // namespace jumblix

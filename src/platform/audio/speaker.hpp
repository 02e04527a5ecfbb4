#pragma once

#include <cstdint>
#include <memory>

#include "platform/audio/mixer.hpp"

namespace jumblix {

/// The sound device, which pulls samples from its mixer on a thread of its own.
class Speaker {
public:
  /// Null when the machine has no sound device.
  static std::unique_ptr<Speaker> open();
  ~Speaker();

  Mixer& mixer() { return mixer_; }
  void setPaused(bool paused) const;

private:
  Speaker() = default;

  Mixer mixer_;
  std::uint32_t device_ = 0;
};

}  // namespace jumblix

#pragma once

#include <cstddef>
#include <span>

namespace jumblix {

struct StereoSample {
  float left = 0;
  float right = 0;
};

/// Sound that is decoded as it is played. Once it plays, only the device's thread touches it.
class SampleSource {
public:
  virtual ~SampleSource() = default;

  /// Samples a second.
  virtual int rate() const = 0;
  /// Answers how many samples it has put at the start of `samples`: none once it is over.
  virtual std::size_t read(std::span<StereoSample> samples) = 0;
};

}  // namespace jumblix

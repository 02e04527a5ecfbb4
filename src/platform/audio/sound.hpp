#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/audio.hpp"
#include "platform/audio/sample_source.hpp"

namespace jumblix {

/// Loading reads only the file's header. A whole sound keeps the file's bytes from its first
/// audible play on; a streamed one reads from the file each time. Both are decoded as they play.
class Sound {
public:
  /// Null when the file is missing, damaged or empty.
  static std::shared_ptr<Sound> load(const Files& files, std::string_view path,
                                     Audio::Loading loading);

  Sound(const Files& files, std::string_view path, Audio::Loading loading, Millis duration)
      : files_(files), path_(path), loading_(loading), duration_(duration) {}

  const std::string& path() const { return path_; }
  Millis duration() const { return duration_; }

  /// Repeats `loops` times without a gap, or for ever when that is negative. Null when the file has
  /// gone bad since it was loaded.
  std::unique_ptr<SampleSource> open(int loops);

private:
  const Files& files_;
  std::string path_;
  Audio::Loading loading_;
  Millis duration_;
  std::shared_ptr<const std::string> bytes_;
};

}  // namespace jumblix

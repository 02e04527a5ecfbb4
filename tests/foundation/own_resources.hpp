#pragma once

#include <cstdint>
#include <fstream>

#include "platform/files/files.hpp"
#include "support/foundation_test.hpp"

namespace jumblix {

/// A resource folder that holds only what the test puts there.
struct OwnResources {
  TestPlatform::Configure inUse(PixelSize pixels = {2048, 1536}) const {
    return [this, pixels](RuntimeOptions& options) {
      options.profile.folders.resources = folder.path();
      options.profile.pixels = pixels;
    };
  }

  std::string pathOf(const std::string& name) const { return folder.path() + "/" + name; }

  /// Silence, as a WAV file of one byte a sample.
  void addSound(const std::string& name, Millis length) const {
    constexpr std::uint32_t rate = 8000;
    const auto samples = static_cast<std::uint32_t>(length / 1s * rate);
    std::ofstream file(pathOf(name), std::ios::binary);
    const auto put = [&file](std::initializer_list<std::uint32_t> words) {
      file.write(reinterpret_cast<const char*>(words.begin()), 4 * std::ssize(words));
    };
    file << "RIFF";
    put({36 + samples});
    file << "WAVEfmt ";
    put({16, 0x0001'0001, rate, rate, 0x0008'0001});
    file << "data";
    put({samples});
    file << std::string(samples, '\x80');
  }

  TemporaryFolder folder;
};

}  // namespace jumblix

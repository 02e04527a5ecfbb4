#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>

#include "content/sound/script.hpp"
#include "content/sound/spectrum.hpp"

namespace jumblix::content::sound {

/// The strongest frequency around a moment, to within 6 Hz.
inline double strongestHertz(const Signal& signal, double seconds) {
  constexpr std::size_t size = 4096;
  const std::vector<double> spectrum = spectrumAt(signal, samplesIn(seconds), size);
  return static_cast<double>(std::ranges::max_element(spectrum) - spectrum.begin()) /
         secondsOf(size);
}

/// What the reader has to say against a source named "test".
inline std::string complaintOf(ScriptReader&& reader, const std::string& text) {
  try {
    reader.read({"test", text});
  } catch (const std::runtime_error& fault) {
    return fault.what();
  }
  return "none";
}

struct BadSource {
  std::string text;
  std::string complaint;
};

}  // namespace jumblix::content::sound

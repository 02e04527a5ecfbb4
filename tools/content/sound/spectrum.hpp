#pragma once

#include "content/picture/image.hpp"
#include "content/sound/signal.hpp"

namespace jumblix::content::sound {

/// The amplitudes of `size` / 2 frequencies, evenly spaced up to half the sample rate, in the
/// `size` samples around `centre`. The size is a power of two.
std::vector<double> spectrumAt(const Signal& signal, std::size_t centre, std::size_t size);

/// Time runs to the right over `span` samples, and pitch upwards from 80 Hz to 12 kHz, every
/// octave equally high.
Image spectrogram(const Signal& signal, std::size_t span, int width, int height);

}  // namespace jumblix::content::sound

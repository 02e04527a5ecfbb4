/*
 * Measures which frequencies a signal holds around one moment, and paints a row of such
 * measurements as a picture. Each column of the picture is one windowed Fourier transform, and
 * each pixel shows the strongest amplitude in its band of frequencies as a colour.
 */
#include "content/sound/spectrum.hpp"

#include <algorithm>
#include <complex>

namespace jumblix::content::sound {
namespace {

using Complex = std::complex<double>;

constexpr double lowestHertz = 80;
constexpr double highestHertz = 12000;
constexpr double darkestDecibels = -78;
constexpr double brightestDecibels = -18;

// Replaces the values by their transform, without scaling. Each call halves the list, 8 to 4 to 2
// to 1, so a length that is not a power of two would lose values on the way.
void fourierTransform(std::vector<Complex>& values) {
  const std::size_t half = values.size() / 2;
  if (half == 0) return;
  std::vector<Complex> even(half);
  std::vector<Complex> odd(half);
  for (std::size_t i = 0; i < half; ++i) {
    even[i] = values[2 * i];
    odd[i] = values[2 * i + 1];
  }
  fourierTransform(even);
  fourierTransform(odd);
  const Complex step = std::polar(1.0, -std::numbers::pi / static_cast<double>(half));
  Complex turn = 1;
  for (std::size_t i = 0; i < half; ++i, turn *= step) {
    values[i] = even[i] + turn * odd[i];
    values[i + half] = even[i] - turn * odd[i];
  }
}

/// From black through red and yellow to white.
std::uint32_t glowOf(double amplitude) {
  // Heat is 0 at -78 dB and gains 1 every 20 dB. Red is full at -48 dB, green rises from -54 to
  // -28 dB, and blue from there to -18 dB.
  const double heat =
      3 * (toDecibels(amplitude) - darkestDecibels) / (brightestDecibels - darkestDecibels);
  const auto byte = [](double part) {
    return static_cast<std::uint32_t>(255 * std::clamp(part, 0.0, 1.0));
  };
  return 0xFF000000 | byte(heat / 1.5) << 16 | byte((heat - 1.2) / 1.3) << 8 | byte(2 * heat - 5);
}

}  // namespace

std::vector<double> spectrumAt(const Signal& signal, std::size_t centre, std::size_t size) {
  std::vector<Complex> values(size);
  for (std::size_t i = 0; i < size; ++i) {
    // Samples beyond either end count as silence. The first test must come first, as the unsigned
    // subtraction in the second would wrap below zero.
    if (centre + i < size / 2 || centre + i - size / 2 >= signal.size()) continue;
    // The window averages 1, so a steady tone that falls on a bin reads as its own amplitude after
    // the scaling below.
    const double window = 1 - std::cos(fullTurn * secondsOf(i) / secondsOf(size));
    values[i] = window * signal[centre + i - size / 2];
  }
  fourierTransform(values);
  std::vector<double> amplitudes;
  for (std::size_t i = 0; i < size / 2; ++i) {
    amplitudes.push_back(2 * std::abs(values[i]) / static_cast<double>(size));
  }
  return amplitudes;
}

Image spectrogram(const Signal& signal, std::size_t span, int width, int height) {
  // Songs need their notes told apart, short sounds their moments.
  const std::size_t size = secondsOf(span) > 8 ? 4096 : 1024;
  const auto binAt = [&](int row) {
    const double hertz = highestHertz * std::pow(lowestHertz / highestHertz, double(row) / height);
    return std::lround(hertz * secondsOf(size));
  };
  Image image(width, height);
  for (int x = 0; x < width; ++x) {
    const std::vector<double> spectrum = spectrumAt(signal, span * x / width, size);
    for (int y = 0; y < height; ++y) {
      const auto bins = spectrum.begin();
      // Both end bins are included, because low rows can share a single bin and the range must not
      // be empty.
      image.at(x, y) = glowOf(*std::max_element(bins + binAt(y + 1), bins + binAt(y) + 1));
    }
  }
  return image;
}

}  // namespace jumblix::content::sound

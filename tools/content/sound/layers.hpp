#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "content/sound/generators.hpp"

namespace jumblix::content::sound {

/// One line of an effect: a generator, with its envelope, its level and the times it sounds at.
struct Layer {
  Generator generator;
  /// In seconds. A sustained layer without one fills a whole loop.
  std::optional<double> length;
  Curve shape{1};
  /// The level dips `flutter` times a second, by the share `depth`.
  Curve flutter{0};
  double depth = 0;
  std::vector<double> times;
  /// In decibels; `fade` is added at each repeat.
  double gain = 0;
  double fade = 0;
  /// In semitones; `climb` is added at each repeat, and up to `vary` at random.
  double tune = 0;
  double climb = 0;
  double vary = 0;
};

using Layers = std::vector<Layer>;

/// Named groups of layers, which other layers `play`.
using Parts = std::map<std::string, std::shared_ptr<Layers>, std::less<>>;

/// Throws std::invalid_argument for an unknown name.
std::shared_ptr<const Layers> partNamed(const Parts& parts, std::string_view name);

/// `looped` says whether the layer belongs to a loop, and so may go without a length.
Layer readLayer(Line& line, const Parts& parts, bool looped);

/// Mixes the layers, each brought to the same loudness first, so that their gains say what is
/// heard. The take's length is that of the loop, if there is one; the mix may overhang it.
Signal mix(const Layers& layers, const Take& take);

}  // namespace jumblix::content::sound

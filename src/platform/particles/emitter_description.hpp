#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/color.hpp"
#include "platform/core/geometry.hpp"
#include "platform/core/time.hpp"
#include "platform/files/json.hpp"

namespace jumblix {

/// The README in this folder explains each field.
struct EmitterDescription {
  enum class Shape { square, disc, puff };
  struct Range {
    double least = 0;
    double most = least;
  };

  Shape shape = Shape::square;
  std::vector<std::string> images;
  bool additive = false;

  std::optional<Millis> duration;
  double burst = 0;
  double rate = 0;
  Range life{1000};

  Point area;
  Range direction{0, 360};
  Range distance;
  Range speed;
  Point gravity;
  double drag = 0;
  Range sway;
  Range swayRate{0.4, 0.8};

  Range size{32};
  Range aspect{1};
  Range rotation;
  Range spin;
  Range flutter;

  // None of these is empty.
  std::vector<Color> colors{white};
  std::vector<double> sizeOverLife{1};
  std::vector<double> alphaOverLife{1};
  std::vector<Color> colorOverLife{white};

  /// Nothing when a key is unknown or a value is of the wrong kind.
  static std::optional<EmitterDescription> from(const Json& json);
};

}  // namespace jumblix

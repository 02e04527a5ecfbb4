#pragma once

#include <array>
#include <string_view>

#include "content/sound/signal.hpp"

namespace jumblix::content::sound {

/// One way in which a body vibrates, relative to its lowest.
struct Mode {
  double ratio;
  double strength;
  double ring;
};

/// What a material sounds like: the pattern of its resonances.
struct Body {
  std::string_view name;
  std::array<Mode, 6> modes;
};

/// Throws std::invalid_argument for an unknown name.
const Body& bodyNamed(std::string_view name);

/// What the body makes of a `force` on it. Its lowest mode is at `hertz` and rings for `seconds`.
Signal resonate(const Body& body, Signal force, double hertz, double seconds);

}  // namespace jumblix::content::sound

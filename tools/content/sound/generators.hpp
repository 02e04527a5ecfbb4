#pragma once

#include <functional>

#include "content/sound/script.hpp"
#include "content/sound/signal.hpp"

// The raw materials of effects. content/README.md lists them with their options.
namespace jumblix::content::sound {

/// One sounding of a generator.
struct Take {
  Dice& dice;
  /// Every frequency is multiplied by this.
  double tuning = 1;
  /// How long a sustained generator sounds; the others know their own length.
  std::size_t length = 0;
};

struct Generator {
  enum class Kind {
    /// Dies away by itself.
    struck,
    /// Sustained, and the same in every cycle.
    periodic,
    /// Sustained, and never the same twice.
    random,
  };

  Kind kind;
  std::function<Signal(const Take&)> generate;
};

/// Reads the generator that the line's command names, with its own options.
Generator readGenerator(Line& line);

}  // namespace jumblix::content::sound

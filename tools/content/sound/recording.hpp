#pragma once

#include <functional>
#include <string>

#include "content/sound/signal.hpp"

namespace jumblix::content::sound {

/// A sound file that a source describes. Reading a source is quick; the work is in `render`,
/// which gives the same levelled audio every time and may be called from any thread.
struct Recording {
  /// Within the resource folder.
  std::string path;
  std::function<Audio()> render;
};

}  // namespace jumblix::content::sound

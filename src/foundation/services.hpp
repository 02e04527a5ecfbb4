#pragma once

#include "foundation/font_set.hpp"
#include "foundation/screen_dims.hpp"
#include "platform/platform.hpp"

namespace jumblix {

class NetworkProbe;
class Settings;
class Sounds;

/// The platform's services and the game's own. Foundation owns the latter, and they too outlive
/// every node and every scene.
struct Services : Platform {
  Settings& settings;
  ScreenDims& screen;
  FontSet& fontsStyle1;
  Sounds& sounds;
  NetworkProbe& probe;
};

}  // namespace jumblix

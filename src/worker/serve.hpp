#pragma once

#include <string>

#include "platform/core/time.hpp"
#include "platform/outside/limits.hpp"

namespace jumblix {

class Fonts;
struct Confinement;

struct WorkerSetup {
  /// Every one of them opened before the worker was confined; only for one that sets text.
  Fonts* fonts = nullptr;
};

/// Greets the game, saying whether this process is confined and how, then answers its jobs one at a
/// time until the game closes its end of the socket, unless it is not; answers how that went: 0 for
/// a close.
int serve(int socket, const WorkerSetup& setup, const Confinement& confined);

}  // namespace jumblix

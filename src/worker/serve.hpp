#pragma once

#include <string>

#include "platform/core/time.hpp"

namespace jumblix {

class Fonts;

struct WorkerSetup {
  Fonts* fonts = nullptr;  ///< Every one of them opened before the worker was confined.
  Millis processorTime = 2s;
};

/// Answers the game's jobs one at a time until the game closes its end of the socket, and
/// answers how that went: 0 for a close. `confined` says whether the worker is held to what it
/// may do.
int serve(int socket, const WorkerSetup& setup, bool confined);

}  // namespace jumblix

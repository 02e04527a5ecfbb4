#pragma once

#include <string>

#include "platform/core/time.hpp"

namespace jumblix {

struct WorkerSetup {
  std::string fonts;  ///< The resources' folder of fonts.
  Millis processorTime = 2s;
};

/// Answers the game's jobs one at a time until the game closes its end of the socket, and
/// answers how that went: 0 for a close.
int serve(int socket, const WorkerSetup& setup);

}  // namespace jumblix

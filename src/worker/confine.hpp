#pragma once

#include <cstddef>

#include "platform/core/time.hpp"

namespace jumblix {

/// Holds this process to what a worker may do: no more than `memory` of data, no core
/// dump, no new privileges, no connection, no other program and no signal to another process, and
/// an end with the game.
void confine(std::size_t memory);

/// From now on, the process is ended once it has spent that much more processor time.
void allowProcessorTime(Millis time);

}  // namespace jumblix

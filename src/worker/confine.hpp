#pragma once

#include <cstddef>

#include <sys/types.h>

#include "platform/core/time.hpp"

namespace jumblix {

/// Has the system end this process as soon as its parent does, and answers whether that parent
/// is still `game`: if not, the game went before it could take the worker with it.
bool endWithGame(pid_t game);

/// What a worker may spend in its whole life.
struct WorkerAllowance {
  std::size_t memory;  ///< Of data; the sanitizers' build holds it to its resident memory instead.
  Millis processorTime;  ///< In whole seconds, rounded up; past it the system ends the process.
};

/// Holds this process, and every thread that it has or makes, to what a worker does: the system
/// calls that its libraries make on fair input and no other, no path opened, no socket made, no
/// other process signalled, watched or started, and limits that it cannot raise. Whatever it is to
/// read from files, it has opened already. Answers whether it is held so; where the system lacks
/// the file and network rules beneath, the calls alone hold it.
bool confine(const WorkerAllowance& allowance);

}  // namespace jumblix

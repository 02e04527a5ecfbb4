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
  /// Of data, and with what it maps beside, of address space; the sanitizers' build holds it to its
  /// resident memory instead.
  std::size_t memory;
  Millis processorTime;  ///< In whole seconds, rounded up; past it the system ends the process.
};

/// Has the allocator keep one heap for all of the process's threads, as one for each would
/// reserve 64 MB of address space that its limit counts. Before anything makes a thread.
void shareOneHeap();

/// What `confine` made of it.
struct Confinement {
  bool held = false;             ///< Every call, limit and power as a worker has them.
  bool filesAndNetwork = false;  ///< The file and network rules beneath them too.
};

/// Holds this process, and every thread that it has or makes, to what a worker does: the system
/// calls that its libraries make on fair input and no other, no path opened, no socket made, no
/// other process signalled, watched or started, and limits that it cannot raise. Whatever it is to
/// read from files, it has opened already. Where the system lacks the file and network rules
/// beneath, the calls alone hold it.
Confinement confine(const WorkerAllowance& allowance);

}  // namespace jumblix

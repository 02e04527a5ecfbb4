#pragma once

#include <cstdio>
#include <cstdlib>

#include <sys/wait.h>
#include <unistd.h>

namespace jumblix::bench {

/// Runs `work` in a process of its own and passes on its answer; a crash is false. The caller must
/// not have started GL, whose threads the new process would lack.
bool inOwnProcess(const auto& work) {
  std::fflush(stdout);
  const pid_t child = fork();
  if (child == 0) std::exit(work() ? EXIT_SUCCESS : EXIT_FAILURE);
  int status = 0;
  return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

}  // namespace jumblix::bench

#include "worker/confine.hpp"

#include <array>
#include <cerrno>
#include <cmath>
#include <cstdlib>

#include <sched.h>
#include <seccomp.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace jumblix {
namespace {

void limit(int resource, rlim_t value) {
  const rlimit limits{value, value};
  setrlimit(resource, &limits);
}

/// Nothing that a worker does needs these; a worker taken over by its input could.
void forbidSystemCalls() {
  scmp_filter_ctx filter = seccomp_init(SCMP_ACT_ALLOW);
  if (!filter) std::abort();
  constexpr auto denied = std::to_array<const char*>(
      {"socket", "connect", "bind", "listen", "accept", "accept4", "execve", "execveat", "fork",
       "vfork", "ptrace", "process_vm_writev", "process_vm_readv", "setsid", "setpgid"});
  bool ok = true;
  for (const char* name : denied) {
    const int call = seccomp_syscall_resolve_name(name);
    if (call != __NR_SCMP_ERROR)
      ok &= seccomp_rule_add(filter, SCMP_ACT_ERRNO(EPERM), call, 0) == 0;
  }
  // Threads, but no process: clone3 hides its flags from the filter, and without it the C library
  // makes its threads with clone, whose flags show.
  ok &= seccomp_rule_add(filter, SCMP_ACT_ERRNO(ENOSYS), SCMP_SYS(clone3), 0) == 0;
  ok &= seccomp_rule_add(filter, SCMP_ACT_ERRNO(EPERM), SCMP_SYS(clone), 1,
                         SCMP_A0(SCMP_CMP_MASKED_EQ, CLONE_THREAD, 0)) == 0;
  // Signals only to itself, which is how it aborts.
  const auto self = static_cast<scmp_datum_t>(getpid());
  for (const char* name : {"kill", "tgkill", "rt_sigqueueinfo", "rt_tgsigqueueinfo"}) {
    ok &= seccomp_rule_add(filter, SCMP_ACT_ERRNO(EPERM), seccomp_syscall_resolve_name(name), 1,
                           SCMP_A0(SCMP_CMP_NE, self)) == 0;
  }
  if (!ok || seccomp_load(filter) != 0) std::abort();
  seccomp_release(filter);
}

}  // namespace

void confine(std::size_t memory) {
  const pid_t game = getppid();
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (getppid() != game) std::_Exit(0);  // The game went before it could be told to take us.
  prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0);
  prctl(PR_SET_DUMPABLE, 0);
  limit(RLIMIT_CORE, 0);
#if !defined(__SANITIZE_ADDRESS__)
  limit(RLIMIT_DATA, memory);
#else
  (void)memory;
#endif
  forbidSystemCalls();
}

void allowProcessorTime(Millis time) {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const double spent = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                       static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
  // Counted in whole seconds; past the soft limit the system ends the process.
  const rlimit limits{static_cast<rlim_t>(std::ceil(spent + time / 1s)), RLIM_INFINITY};
  setrlimit(RLIMIT_CPU, &limits);
}

}  // namespace jumblix

#include "worker/confine.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <span>
#include <string_view>
#include <utility>

#include <fcntl.h>
#include <linux/capability.h>
#include <linux/futex.h>
#include <linux/landlock.h>
#include <malloc.h>
#include <poll.h>
#include <sched.h>
#include <seccomp.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <ucontext.h>
#include <unistd.h>

#include "platform/outside/limits.hpp"

namespace jumblix {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool sanitized = true;
#else
constexpr bool sanitized = false;
#endif

/// What the filter does with a call.
enum class Action {
  allow,
  unreadable,  ///< Fails as a file that cannot be read, which libraries take in their stride.
  missing,     ///< Fails as a call that the system lacks, so that the C library falls back.
  emulated,    ///< Is answered by the handler of refused calls, which looks up no path.
};

/// What a call's arguments must be for its action; with any other, the call is refused.
enum class Rule {
  none,
  noCode,                ///< No memory that runs.
  noCodeNorOwnShared,    ///< Neither, nor shared memory but of a descriptor that it was handed.
  freedMemory,           ///< Advice that hands memory back.
  threadFlags,           ///< The exact flags with which the C library makes a thread.
  lockOperations,        ///< Waits and wakes, as the C library's locks make them.
  ownClocks,             ///< The system's clocks, and its own processor time.
  emptyPath,             ///< A descriptor's own state, a path being unreadable.
  seals,                 ///< Reading its seals.
  ownProcess,            ///< Itself.
  readableBySanitizers,  ///< In their build, opened for reading; else unreadable.
};

/// A call that a worker may make once confined. Every other ends it, with the call's name on its
/// error output. The rows were found by tracing every job of the tests and the fair pages,
/// pictures and films in both builds. To find one that a library needs, run the tests or the game
/// under `strace -f -o FILE`: the worker's line names the refused call, and FILE shows a refused
/// path as an EACCES after the `seccomp` call.
struct Call {
  const char* name;
  Action action;
  Rule rule;
  bool sanitizedOnly;
  const char* why;
};

constexpr auto calls = std::to_array<Call>({
    // Memory.
    {"brk", Action::allow, Rule::none, false, "The allocator's heap."},
    {"mmap", Action::allow, Rule::noCodeNorOwnShared, false,
     "Memory that holds data, never code; shared only of the jobs' memory or its fonts, which are "
     "sized already, as shared memory of its own would not count as its data."},
    {"mprotect", Action::allow, Rule::noCode, false, "The guards of threads' stacks."},
    {"munmap", Action::allow, Rule::none, false, "Memory handed back."},
    {"mremap", Action::allow, Rule::none, false, "Blocks that the allocator grows."},
    {"madvise", Action::allow, Rule::freedMemory, false,
     "Memory handed back by the allocator; the sanitizers also keep theirs out of a core."},
    // Threads, which the fonts make, wait on and, when a lock is contended, yield to.
    {"clone", Action::allow, Rule::threadFlags, false,
     "Threads, but no process and nothing of its own: no namespace, no handle on the thread."},
    {"clone3", Action::missing, Rule::none, false,
     "Hides its flags from the filter; without it the C library makes its threads with clone."},
    {"futex", Action::allow, Rule::lockOperations, false,
     "Locks, condition variables and the wait for a thread's end."},
    {"sched_yield", Action::allow, Rule::none, false, "A contended lock."},
    {"set_robust_list", Action::allow, Rule::none, false, "Each new thread."},
    {"rseq", Action::allow, Rule::none, false, "Each new thread."},
    {"gettid", Action::allow, Rule::none, false, "Locks and an abort."},
    {"getpid", Action::allow, Rule::none, false, "An abort."},
    {"exit", Action::allow, Rule::none, false, "A thread's end."},
    {"exit_group", Action::allow, Rule::none, false, "Its end."},
    // Signals of its own alone: an abort, and the end of a refused call.
    {"rt_sigaction", Action::allow, Rule::none, false, "Its handlers, as an abort resets them."},
    {"rt_sigprocmask", Action::allow, Rule::none, false, "Threads and an abort mask signals."},
    {"rt_sigreturn", Action::allow, Rule::none, false,
     "The return from the handler that emulates a call."},
    {"tgkill", Action::allow, Rule::ownProcess, false, "An abort, on itself."},
    // The descriptors it has: its socket, the jobs' memory, its fonts and its error output.
    {"write", Action::allow, Rule::none, false, "Its error output."},
    {"close", Action::allow, Rule::none, false, "The jobs' memory."},
    {"recvmsg", Action::allow, Rule::none, false, "Jobs, from its socket."},
    {"sendmsg", Action::allow, Rule::none, false, "Answers, to its socket."},
    {"fcntl", Action::allow, Rule::seals, false,
     "What the game has sealed a job's memory against."},
    {"fstat", Action::allow, Rule::none, false,
     "A descriptor's state, which looks up no path, for the handler that emulates newfstatat."},
    {"newfstatat", Action::emulated, Rule::emptyPath, false,
     "The C library's fstat: its descriptor's state. A path, whatever its descriptor, is not "
     "looked up but unreadable, which the filter cannot tell by the call's arguments alone."},
    // Time and chance.
    {"clock_gettime", Action::allow, Rule::ownClocks, false,
     "The clock, where the system's fast way to it is lacking, and its own processor time; "
     "another process's would tell it what the game and the machine do."},
    {"getrandom", Action::allow, Rule::none, false,
     "Random seeds, which the drawings' library takes for its tables."},
    // The calls that open, look up or change a path: unreadable, so that libraries go on.
    {"open", Action::unreadable, Rule::readableBySanitizers, false, "A path."},
    {"openat", Action::unreadable, Rule::readableBySanitizers, false, "A path."},
    {"openat2", Action::unreadable, Rule::none, false, "A path."},
    {"creat", Action::unreadable, Rule::none, false, "A path."},
    {"open_by_handle_at", Action::unreadable, Rule::none, false, "A path."},
    {"name_to_handle_at", Action::unreadable, Rule::none, false, "A path."},
    {"stat", Action::unreadable, Rule::none, false, "A path."},
    {"lstat", Action::unreadable, Rule::none, false, "A path."},
    {"statx", Action::unreadable, Rule::none, false, "A path."},
    {"access", Action::unreadable, Rule::none, false, "A path."},
    {"faccessat", Action::unreadable, Rule::none, false, "A path."},
    {"faccessat2", Action::unreadable, Rule::none, false, "A path."},
    {"readlink", Action::unreadable, Rule::none, false, "A path."},
    {"readlinkat", Action::unreadable, Rule::none, false, "A path."},
    {"chdir", Action::unreadable, Rule::none, false, "A path."},
    {"inotify_add_watch", Action::unreadable, Rule::none, false, "A path."},
    {"fanotify_mark", Action::unreadable, Rule::none, false, "A path."},
    {"truncate", Action::unreadable, Rule::none, false, "A path."},
    {"mkdir", Action::unreadable, Rule::none, false, "A path."},
    {"mkdirat", Action::unreadable, Rule::none, false, "A path."},
    {"unlink", Action::unreadable, Rule::none, false, "A path."},
    {"unlinkat", Action::unreadable, Rule::none, false, "A path."},
    {"rename", Action::unreadable, Rule::none, false, "A path."},
    {"renameat", Action::unreadable, Rule::none, false, "A path."},
    {"renameat2", Action::unreadable, Rule::none, false, "A path."},
    {"link", Action::unreadable, Rule::none, false, "A path."},
    {"linkat", Action::unreadable, Rule::none, false, "A path."},
    {"symlink", Action::unreadable, Rule::none, false, "A path."},
    {"symlinkat", Action::unreadable, Rule::none, false, "A path."},
    {"chmod", Action::unreadable, Rule::none, false, "A path."},
    {"fchmodat", Action::unreadable, Rule::none, false, "A path."},
    {"chown", Action::unreadable, Rule::none, false, "A path."},
    {"lchown", Action::unreadable, Rule::none, false, "A path."},
    {"fchownat", Action::unreadable, Rule::none, false, "A path."},
    {"utimensat", Action::unreadable, Rule::none, false, "A path."},
    {"mknod", Action::unreadable, Rule::none, false, "A path."},
    {"mknodat", Action::unreadable, Rule::none, false, "A path."},
    // The sanitizers' runtime.
    {"sigaltstack", Action::allow, Rule::none, true, "Each thread's own stack for their reports."},
    {"sched_getaffinity", Action::allow, Rule::none, true, "Their allocator's caches."},
    {"getrusage", Action::allow, Rule::none, true, "Their watch of its resident memory."},
    {"nanosleep", Action::allow, Rule::none, true, "Their watch's pauses."},
    {"pipe2", Action::allow, Rule::none, true,
     "The pipe through which they try whether memory can be read."},
    {"read", Action::allow, Rule::none, true, "That pipe, and the file that their watch reads."},
});

/// Memory handed back by its allocators; the sanitizers' own keep theirs out of a core.
constexpr auto freeingAdvice = std::to_array<int>({MADV_DONTNEED});
constexpr auto sanitizerAdvice = std::to_array<int>({MADV_DONTDUMP, MADV_NOHUGEPAGE});

/// Those of the C library's threads (`pthread_create`): memory, files, handlers and semaphores
/// shared, and its own thread area and word that tells of its end.
constexpr scmp_datum_t threadFlags = CLONE_VM | CLONE_FS | CLONE_FILES | CLONE_SIGHAND |
                                     CLONE_THREAD | CLONE_SYSVSEM | CLONE_SETTLS |
                                     CLONE_PARENT_SETTID | CLONE_CHILD_CLEARTID;

/// What glibc's locks, condition variables, semaphores and joins ask, and the C++ library's waits
/// on atomics: no priority inheritance, requeue or operation on other words.
constexpr auto lockOperations =
    std::to_array<int>({FUTEX_WAIT, FUTEX_WAKE, FUTEX_WAIT_BITSET, FUTEX_WAKE_BITSET});
constexpr int futexModifiers = FUTEX_PRIVATE_FLAG | FUTEX_CLOCK_REALTIME;

/// A processor clock is named by a negative number that holds a process or thread (0 for its
/// own), a bit for a thread, and which of its times (its whole, its user or its scheduled one).
constexpr std::uint32_t processClock(pid_t pid, int time) {
  return (~static_cast<std::uint32_t>(pid) << 3) | static_cast<std::uint32_t>(time);
}
constexpr scmp_datum_t threadClockBits = (1U << 31) | 4U;
constexpr scmp_datum_t lowHalf = 0xffffffffU;
constexpr int processorTimes = 3;
constexpr clockid_t lastSystemClock = CLOCK_TAI;

class Filter {
public:
  Filter() : filter_(seccomp_init(SCMP_ACT_TRAP)) {}
  ~Filter() { seccomp_release(filter_); }
  Filter(const Filter&) = delete;
  Filter& operator=(const Filter&) = delete;

  template <typename... Conditions>
  void add(uint32_t action, int call, Conditions... conditions) {
    const auto conditionCount = static_cast<unsigned>(sizeof...(conditions));
    ok_ &= seccomp_rule_add(filter_, action, call, conditionCount, conditions...) == 0;
  }

  /// Every thread of the process at once, since one left out would be left free.
  bool load() {
    ok_ &= filter_ && seccomp_attr_set(filter_, SCMP_FLTATR_CTL_TSYNC, 1) == 0;
    return ok_ && seccomp_load(filter_) == 0;
  }

private:
  scmp_filter_ctx filter_;
  bool ok_ = true;
};

/// The sanitizers' watch of its resident memory reads a file of the system's from a thread of
/// their own, which they start before the file rules can be laid on it. So in their build a file
/// may be opened for reading, which those rules refuse to every other thread where the kernel has
/// them; any other opening is refused as a file that cannot be read.
void allowSanitizersToRead(Filter& filter, int call) {
  constexpr auto writes = std::to_array<scmp_datum_t>(
      {O_WRONLY, O_RDWR, O_CREAT, O_TRUNC, O_APPEND, O_PATH, O_TMPFILE & ~O_DIRECTORY});
  scmp_datum_t anyWrite = 0;
  for (const scmp_datum_t write : writes) anyWrite |= write;
  const unsigned flags = call == SCMP_SYS(open) ? 1U : 2U;
  filter.add(SCMP_ACT_ALLOW, call, scmp_arg_cmp{flags, SCMP_CMP_MASKED_EQ, anyWrite, 0});
  for (const scmp_datum_t write : writes) {
    filter.add(SCMP_ACT_ERRNO(EACCES), call, scmp_arg_cmp{flags, SCMP_CMP_MASKED_EQ, write, write});
  }
}

uint32_t actionOf(Action action) {
  switch (action) {
    case Action::allow: return SCMP_ACT_ALLOW;
    case Action::unreadable: return SCMP_ACT_ERRNO(EACCES);
    case Action::missing: return SCMP_ACT_ERRNO(ENOSYS);
    case Action::emulated: return SCMP_ACT_TRAP;
  }
  return SCMP_ACT_TRAP;
}

void addRule(Filter& filter, uint32_t action, int call, Rule rule) {
  switch (rule) {
    case Rule::none: return filter.add(action, call);
    case Rule::noCode:
      return filter.add(action, call, SCMP_A2_32(SCMP_CMP_MASKED_EQ, PROT_EXEC, 0));
    case Rule::noCodeNorOwnShared:
      // Private, or shared of a descriptor: MAP_SHARED_VALIDATE holds MAP_SHARED's bit too.
      filter.add(action, call, SCMP_A2_32(SCMP_CMP_MASKED_EQ, PROT_EXEC, 0),
                 SCMP_A3_32(SCMP_CMP_MASKED_EQ, MAP_SHARED, 0));
      return filter.add(action, call, SCMP_A2_32(SCMP_CMP_MASKED_EQ, PROT_EXEC, 0),
                        SCMP_A3_32(SCMP_CMP_MASKED_EQ, MAP_SHARED | MAP_ANONYMOUS, MAP_SHARED));
    case Rule::freedMemory:
      for (const int advice : freeingAdvice) {
        filter.add(action, call, SCMP_A2_32(SCMP_CMP_EQ, static_cast<scmp_datum_t>(advice)));
      }
      for (const int advice : sanitized ? std::span(sanitizerAdvice) : std::span<const int>()) {
        filter.add(action, call, SCMP_A2_32(SCMP_CMP_EQ, static_cast<scmp_datum_t>(advice)));
      }
      return;
    case Rule::threadFlags:
      // The system reads the low half alone.
      return filter.add(action, call, SCMP_A0_64(SCMP_CMP_MASKED_EQ, lowHalf, threadFlags));
    case Rule::lockOperations:
      for (const int operation : lockOperations) {
        filter.add(action, call,
                   SCMP_A1_32(SCMP_CMP_MASKED_EQ, ~static_cast<scmp_datum_t>(futexModifiers),
                              static_cast<scmp_datum_t>(operation)));
      }
      return;
    case Rule::ownClocks:
      filter.add(action, call, SCMP_A0_32(SCMP_CMP_LE, static_cast<scmp_datum_t>(lastSystemClock)));
      // The system tells no thread's clock but of a thread of the same process.
      filter.add(action, call, SCMP_A0_32(SCMP_CMP_MASKED_EQ, threadClockBits, threadClockBits));
      // Its low half alone, as a caller may widen the number with its sign or without.
      for (const pid_t self : {pid_t{0}, getpid()}) {
        for (int time = 0; time < processorTimes; ++time) {
          filter.add(action, call,
                     SCMP_A0_64(SCMP_CMP_MASKED_EQ, lowHalf, processClock(self, time)));
        }
      }
      return;
    case Rule::emptyPath:
      // Only a call that names an empty path comes to the handler, the rest fail at once.
      filter.add(SCMP_ACT_ERRNO(EACCES), call, SCMP_A3_32(SCMP_CMP_MASKED_EQ, AT_EMPTY_PATH, 0));
      return;
    case Rule::seals: return filter.add(action, call, SCMP_A1_32(SCMP_CMP_EQ, F_GET_SEALS));
    case Rule::ownProcess:
      return filter.add(action, call, SCMP_A0_32(SCMP_CMP_EQ, static_cast<scmp_datum_t>(getpid())));
    case Rule::readableBySanitizers:
      if (sanitized) return allowSanitizersToRead(filter, call);
      return filter.add(action, call);
  }
}

/// The calls' names by their numbers, for the line that a refused call gives, which its handler
/// cannot ask the library for.
constexpr int namedCalls = 1024;
std::array<const char*, namedCalls> callNames{};

void nameTheCalls() {
  for (int number = 0; number < namedCalls; ++number) {
    if (callNames[number] == nullptr) {
      callNames[number] = seccomp_syscall_resolve_num_arch(SCMP_ARCH_NATIVE, number);
    }
  }
}

bool allowOnly() {
  Filter filter;
  for (const Call& call : calls) {
    if (call.sanitizedOnly && !sanitized) continue;
    const int number = seccomp_syscall_resolve_name(call.name);
    if (number == __NR_SCMP_ERROR) {
      // Refused then, which is safe; it is said, since a library may need it.
      std::fprintf(stderr, "jumblix-worker: the system call library does not know %s\n", call.name);
      continue;
    }
    addRule(filter, actionOf(call.action), number, call.rule);
  }
  return filter.load();
}

// The arguments and result of a call that the handler answers.
#if defined(__x86_64__)
constexpr auto argumentRegisters = std::to_array({REG_RDI, REG_RSI, REG_RDX, REG_R10});
greg_t& argument(ucontext_t& context, int index) {
  return context.uc_mcontext.gregs[argumentRegisters[static_cast<std::size_t>(index)]];
}
greg_t& result(ucontext_t& context) {
  return context.uc_mcontext.gregs[REG_RAX];
}
#elif defined(__aarch64__)
unsigned long long& argument(ucontext_t& context, int index) {
  return context.uc_mcontext.regs[index];
}
unsigned long long& result(ucontext_t& context) {
  return context.uc_mcontext.regs[0];
}
#else
#error "the handler of refused calls knows no registers of this processor"
#endif

/// newfstatat on an empty path is the state of its descriptor, which fstat gives without any path;
/// any other path, absolute ones included, is not looked up.
long statOfADescriptor(ucontext_t& context) {
  const auto descriptor = static_cast<int>(argument(context, 0));
  const auto* path = std::bit_cast<const char*>(argument(context, 1));
  const auto flags = static_cast<int>(argument(context, 3));
  if (!(flags & AT_EMPTY_PATH) || (path != nullptr && *path != '\0')) return -EACCES;
  const long got = syscall(SYS_fstat, descriptor, argument(context, 2));
  return got < 0 ? -errno : got;
}

void say(std::string_view text) {
  [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, text.data(), text.size());
}

/// Answers the call that the filter hands it, or names a refused one on the error output and ends
/// the worker as the system would have. It takes only what is safe in a signal's handler.
void trapped(int /*signal*/, siginfo_t* info, void* context) {
  const int saved = errno;
  auto& registers = *static_cast<ucontext_t*>(context);
  if (info->si_syscall == SYS_newfstatat) {
    result(registers) = statOfADescriptor(registers);
    errno = saved;
    return;
  }
  std::array<char, 64> line{};
  constexpr std::string_view said = "jumblix-worker: refused system call ";
  std::memcpy(line.data(), said.data(), said.size());
  char* end = line.data() + said.size();
  char* const last = line.data() + line.size() - 1;
  const int number = info->si_syscall;
  const char* name = number >= 0 && number < namedCalls ? callNames[number] : nullptr;
  if (name != nullptr) {
    const std::size_t length = std::min(std::strlen(name), static_cast<std::size_t>(last - end));
    end = std::copy_n(name, length, end);
  } else {
    end = std::to_chars(end, last, number).ptr;
  }
  *end++ = '\n';
  say({line.data(), static_cast<std::size_t>(end - line.data())});
  // The call has gone with the handler, so this takes the process down.
  signal(SIGSYS, SIG_DFL);
  raise(SIGSYS);
}

bool handleTrappedCalls() {
  struct sigaction action {};
  action.sa_sigaction = trapped;
  action.sa_flags = SA_SIGINFO | SA_NODEFER;
  return sigaction(SIGSYS, &action, nullptr) == 0;
}

// The file and network rules, as far as the system has them. Its own headers may be older than the
// system, so the newer rights are spelt out here.
constexpr std::uint64_t fileRightsOfVersion1 = (1ULL << 13) - 1;
constexpr std::uint64_t refer = 1ULL << 13;
constexpr std::uint64_t truncate = 1ULL << 14;
constexpr std::uint64_t ioctlOfDevices = 1ULL << 15;
constexpr std::uint64_t bindTcp = 1ULL << 0;
constexpr std::uint64_t connectTcp = 1ULL << 1;
constexpr std::uint64_t abstractUnixSockets = 1ULL << 0;
constexpr std::uint64_t signals = 1ULL << 1;

struct Ruleset {
  std::uint64_t files = 0;
  std::uint64_t network = 0;
  std::uint64_t scopes = 0;
};

/// No file, no TCP port, no abstract socket and no signal outside itself: none is had by a rule,
/// and it is given none. Answers whether the system has such rules.
bool forbidFilesAndNetwork() {
  const auto version = static_cast<int>(
      syscall(SYS_landlock_create_ruleset, nullptr, 0, LANDLOCK_CREATE_RULESET_VERSION));
  if (version < 1) return false;
  Ruleset rules{.files = fileRightsOfVersion1};
  std::size_t size = sizeof(rules.files);
  if (version >= 2) rules.files |= refer;
  if (version >= 3) rules.files |= truncate;
  if (version >= 4) {
    rules.network = bindTcp | connectTcp;
    size = offsetof(Ruleset, scopes);
  }
  if (version >= 5) rules.files |= ioctlOfDevices;
  if (version >= 6) {
    rules.scopes = abstractUnixSockets | signals;
    size = sizeof(rules);
  }
  const auto ruleset = static_cast<int>(syscall(SYS_landlock_create_ruleset, &rules, size, 0));
  if (ruleset < 0) return false;
  const bool held = syscall(SYS_landlock_restrict_self, ruleset, 0) == 0;
  close(ruleset);
  return held;
}

bool limit(int resource, rlim_t value) {
  const rlimit limits{value, value};
  return setrlimit(resource, &limits) == 0;
}

/// Its own, the two of a job's memory, and nothing more but, in a sanitized build, the pipe by
/// which the sanitizers find whether memory can be read before they look at an object's type, and
/// the file that their watch of its resident memory reads meanwhile from a thread of its own.
rlim_t descriptorsNeeded() {
  // In one call, since each costs much under a tracer: those that are not open show as invalid.
  std::array<pollfd, 1024> descriptors{};
  for (std::size_t index = 0; index < descriptors.size(); ++index) {
    descriptors[index].fd = static_cast<int>(index);
  }
  rlimit open{};
  getrlimit(RLIMIT_NOFILE, &open);
  const auto count = static_cast<nfds_t>(std::min<rlim_t>(descriptors.size(), open.rlim_cur));
  int highest = STDERR_FILENO;
  if (poll(descriptors.data(), count, 0) >= 0) {
    for (const pollfd& descriptor : std::span(descriptors).first(count)) {
      if (!(descriptor.revents & POLLNVAL)) highest = std::max(highest, descriptor.fd);
    }
  }
  constexpr int ofAJob = 2;
  constexpr int ofTheSanitizers = sanitized ? 3 : 0;
  return static_cast<rlim_t>(highest) + 1 + ofAJob + ofTheSanitizers;
}

/// None in any set: a worker that root started keeps none of root's powers, nor can a program
/// gain any. The bounding set needs a power to drop, which a worker that has none can do without.
bool dropCapabilities() {
  __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
  std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> sets{};
  if (syscall(SYS_capget, &header, sets.data()) != 0) return false;
  bool held = true;
  if (sets[CAP_TO_INDEX(CAP_SETPCAP)].effective & CAP_TO_MASK(CAP_SETPCAP)) {
    for (int power = 0; prctl(PR_CAPBSET_READ, power) >= 0; ++power) {
      held &= prctl(PR_CAPBSET_DROP, power) == 0;
    }
  }
  held &= prctl(PR_CAP_AMBIENT, PR_CAP_AMBIENT_CLEAR_ALL, 0, 0, 0) == 0;
  sets = {};
  return held && syscall(SYS_capset, &header, sets.data()) == 0;
}

}  // namespace

bool endWithGame(pid_t game) {
  return prctl(PR_SET_PDEATHSIG, SIGKILL) == 0 && getppid() == game;
}

void shareOneHeap() {
#if !defined(__SANITIZE_ADDRESS__)
  mallopt(M_ARENA_MAX, 1);
#endif
}

Confinement confine(const WorkerAllowance& allowance) {
  bool held = prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && prctl(PR_SET_DUMPABLE, 0) == 0;
  held &= dropCapabilities();
  // No file can grow, so what it writes to an error output that is a file fails rather than
  // ending it.
  held &= signal(SIGXFSZ, SIG_IGN) != SIG_ERR;
  held &=
      limit(RLIMIT_CORE, 0) && limit(RLIMIT_FSIZE, 0) && limit(RLIMIT_NOFILE, descriptorsNeeded());
  // The same hard limit: past it the system kills the process at once.
  held &= limit(RLIMIT_CPU, static_cast<rlim_t>(std::ceil(allowance.processorTime / 1s)));
#if !defined(__SANITIZE_ADDRESS__)
  held &= limit(RLIMIT_DATA, allowance.memory);
  // What its data leaves out: shared memory, and memory that can be neither written nor run.
  held &= limit(RLIMIT_AS, allowance.memory + worker_limits::mappedBesideData);
#endif
  const bool walled = forbidFilesAndNetwork();
  nameTheCalls();
  held = held && handleTrappedCalls() && allowOnly();
  return {.held = held, .filesAndNetwork = held && walled};
}

}  // namespace jumblix

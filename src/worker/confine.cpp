#include "worker/confine.hpp"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <utility>

#include <fcntl.h>
#include <linux/landlock.h>
#include <poll.h>
#include <sched.h>
#include <seccomp.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace jumblix {
namespace {

// The calls that a worker makes once confined, found by tracing every job of the tests and the
// fair pages, pictures and films in both builds, each group with why. What is not here is refused:
// a call that opens or looks up a path fails as if the file could not be read, which libraries take
// in their stride, and any other ends the worker with its number on the error output. To find one
// that a library needs, run the tests or the game under `strace -f -o FILE`: FILE names each
// refused call in a SIGSYS line (`si_syscall=__NR_...`), and shows a refused path as an EACCES
// after the `seccomp` call. Add the call to the group it belongs to, or to the rules by argument
// below, with why.
struct Calls {
  const char* why;
  std::span<const char* const> names;
};

#if defined(__SANITIZE_ADDRESS__)
constexpr bool sanitized = true;
#else
constexpr bool sanitized = false;
#endif

constexpr auto memoryCalls = std::to_array<const char*>({"brk", "munmap", "mremap"});
constexpr auto threadCalls = std::to_array<const char*>(
    {"futex", "sched_yield", "set_robust_list", "rseq", "gettid", "getpid", "exit", "exit_group"});
constexpr auto signalCalls = std::to_array<const char*>({"rt_sigaction", "rt_sigprocmask"});
constexpr auto descriptorCalls =
    std::to_array<const char*>({"write", "close", "recvmsg", "sendmsg"});
constexpr auto timeCalls = std::to_array<const char*>({"clock_gettime"});
constexpr auto randomCalls = std::to_array<const char*>({"getrandom"});
constexpr auto sanitizerCalls = std::to_array<const char*>(
    {"sigaltstack", "sched_getaffinity", "getrusage", "nanosleep", "pipe2", "read"});

constexpr auto allowed = std::to_array<Calls>(
    {{"Memory: its allocators, and the jobs' shared memory.", memoryCalls},
     {"Threads, which the film's decoder and the fonts make, wait on and, when a lock is "
      "contended, yield to; and its end.",
      threadCalls},
     {"Its own signals' handlers and masks, as threads and an abort set them.", signalCalls},
     {"The descriptors it has: its socket, the jobs' memory and its error output.",
      descriptorCalls},
     {"The clock, where the system's fast way to it is lacking.", timeCalls},
     {"Random seeds, which the drawings' library takes for its tables.", randomCalls}});

/// In the sanitizers' build alone.
constexpr Calls sanitizers{
    "The sanitizers: each thread's own stack for their reports, a pipe "
    "through which they try memory, and their watch of its resident memory.",
    sanitizerCalls};

// The calls that open, look up or change a path, refused as a file that cannot be read.
constexpr auto opening = std::to_array<const char*>(
    {"open", "openat", "openat2", "creat", "open_by_handle_at", "name_to_handle_at"});
constexpr auto lookingUp = std::to_array<const char*>(
    {"stat", "lstat", "statx", "access", "faccessat", "faccessat2", "readlink", "readlinkat",
     "chdir", "inotify_add_watch", "fanotify_mark"});
constexpr auto changing = std::to_array<const char*>(
    {"truncate",  "mkdir",  "mkdirat",  "unlink",    "unlinkat",  "rename", "renameat",
     "renameat2", "link",   "linkat",   "symlink",   "symlinkat", "chmod",  "fchmodat",
     "chown",     "lchown", "fchownat", "utimensat", "mknod",     "mknodat"});
constexpr auto pathCalls =
    std::to_array<std::span<const char* const>>({opening, lookingUp, changing});

/// Memory handed back by its allocators; the sanitizers' own keep theirs out of a core.
constexpr auto madviseAdvice = std::to_array<int>({MADV_DONTNEED});
constexpr auto sanitizerAdvice = std::to_array<int>({MADV_DONTDUMP, MADV_NOHUGEPAGE});

class Filter {
public:
  Filter() : filter_(seccomp_init(SCMP_ACT_TRAP)) {}
  ~Filter() { seccomp_release(filter_); }
  Filter(const Filter&) = delete;
  Filter& operator=(const Filter&) = delete;

  template <typename... Conditions>
  void add(uint32_t action, int call, Conditions... conditions) {
    const auto conditionCount = static_cast<unsigned>(sizeof...(conditions));
    ok_ &= call != __NR_SCMP_ERROR &&
           seccomp_rule_add(filter_, action, call, conditionCount, conditions...) == 0;
  }
  void add(uint32_t action, const char* name) { add(action, seccomp_syscall_resolve_name(name)); }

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
void allowSanitizersToRead(Filter& filter) {
  constexpr auto writes = std::to_array<scmp_datum_t>(
      {O_WRONLY, O_RDWR, O_CREAT, O_TRUNC, O_APPEND, O_PATH, O_TMPFILE & ~O_DIRECTORY});
  scmp_datum_t anyWrite = 0;
  for (const scmp_datum_t write : writes) anyWrite |= write;
  for (const auto& [call, flags] :
       {std::pair{SCMP_SYS(open), 1U}, std::pair{SCMP_SYS(openat), 2U}}) {
    filter.add(SCMP_ACT_ALLOW, call, scmp_arg_cmp{flags, SCMP_CMP_MASKED_EQ, anyWrite, 0});
    for (const scmp_datum_t write : writes) {
      filter.add(SCMP_ACT_ERRNO(EACCES), call,
                 scmp_arg_cmp{flags, SCMP_CMP_MASKED_EQ, write, write});
    }
  }
}

bool allowOnly() {
  Filter filter;
  for (const Calls& calls : allowed) {
    for (const char* name : calls.names) filter.add(SCMP_ACT_ALLOW, name);
  }
  for (const std::span<const char* const> calls : pathCalls) {
    for (const char* name : calls) {
      const std::string_view call = name;
      if (!sanitized || (call != "open" && call != "openat")) {
        filter.add(SCMP_ACT_ERRNO(EACCES), name);
      }
    }
  }
  if (sanitized) {
    for (const char* name : sanitizers.names) filter.add(SCMP_ACT_ALLOW, name);
    allowSanitizersToRead(filter);
  }
  // Its own descriptors' state, as a descriptor is a path no longer: fstat is fstatat on an empty
  // path, which a relative path on a descriptor that is no folder (it holds none) cannot pass for.
  filter.add(SCMP_ACT_ALLOW, SCMP_SYS(newfstatat), SCMP_A0_32(SCMP_CMP_LT, 1U << 31),
             SCMP_A3_32(SCMP_CMP_EQ, AT_EMPTY_PATH));
  // What the game has sealed a job's memory against.
  filter.add(SCMP_ACT_ALLOW, SCMP_SYS(fcntl), SCMP_A1_32(SCMP_CMP_EQ, F_GET_SEALS));

  // Memory that holds data, never code: nothing that it runs is loaded once it is confined.
  for (const int call : {SCMP_SYS(mmap), SCMP_SYS(mprotect)}) {
    filter.add(SCMP_ACT_ALLOW, call, SCMP_A2_32(SCMP_CMP_MASKED_EQ, PROT_EXEC, 0));
  }
  for (const int advice : madviseAdvice) {
    filter.add(SCMP_ACT_ALLOW, SCMP_SYS(madvise), SCMP_A2_32(SCMP_CMP_EQ, advice));
  }
  for (const int advice : sanitized ? std::span(sanitizerAdvice) : std::span<const int>()) {
    filter.add(SCMP_ACT_ALLOW, SCMP_SYS(madvise), SCMP_A2_32(SCMP_CMP_EQ, advice));
  }
  // Threads, but no process: clone3 hides its flags from the filter, and without it the C library
  // makes its threads with clone, whose flags show.
  filter.add(SCMP_ACT_ERRNO(ENOSYS), SCMP_SYS(clone3));
  filter.add(SCMP_ACT_ALLOW, SCMP_SYS(clone),
             SCMP_A0(SCMP_CMP_MASKED_EQ, CLONE_THREAD, CLONE_THREAD));

  // Signals of its own alone: an abort, and the end of a refused call.
  filter.add(SCMP_ACT_ALLOW, SCMP_SYS(tgkill),
             SCMP_A0_32(SCMP_CMP_EQ, static_cast<scmp_datum_t>(getpid())));
  return filter.load();
}

/// A refused call, named on the error output, ends the worker as the system would have.
void refused(int, siginfo_t* info, void*) {
  std::array<char, 64> line{};
  constexpr std::string_view said = "jumblix-worker: refused system call ";
  std::memcpy(line.data(), said.data(), said.size());
  char* end =
      std::to_chars(line.data() + said.size(), line.data() + line.size() - 1, info->si_syscall).ptr;
  *end++ = '\n';
  [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, line.data(), end - line.data());
  // The handler has gone with its call, so this takes the process down.
  raise(SIGSYS);
}

bool reportRefusals() {
  struct sigaction action {};
  action.sa_sigaction = refused;
  action.sa_flags = SA_SIGINFO | SA_RESETHAND | SA_NODEFER;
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
  return static_cast<rlim_t>(highest + 1 + ofAJob + ofTheSanitizers);
}

}  // namespace

bool endWithGame(pid_t game) {
  return prctl(PR_SET_PDEATHSIG, SIGKILL) == 0 && getppid() == game;
}

bool confine(const WorkerAllowance& allowance) {
  bool held = prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && prctl(PR_SET_DUMPABLE, 0) == 0;
  // No file can grow, so what it writes to an error output that is a file fails rather than
  // ending it.
  held &= signal(SIGXFSZ, SIG_IGN) != SIG_ERR;
  held &=
      limit(RLIMIT_CORE, 0) && limit(RLIMIT_FSIZE, 0) && limit(RLIMIT_NOFILE, descriptorsNeeded());
  // The same hard limit: past it the system kills the process at once.
  held &= limit(RLIMIT_CPU, static_cast<rlim_t>(std::ceil(allowance.processorTime / 1s)));
#if !defined(__SANITIZE_ADDRESS__)
  held &= limit(RLIMIT_DATA, allowance.memory);
#endif
  forbidFilesAndNetwork();
  return held && reportRefusals() && allowOnly();
}

}  // namespace jumblix

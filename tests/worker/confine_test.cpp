/*
 * Tests a worker's confinement from within: a forked child confines itself, tries something, and
 * tells by its exit code how that went. The fixture prepares a folder, an open file and memory,
 * which the child inherits through the global `before`. One table lists calls that must be
 * refused, and other tests check what must go on working, from threads and clocks to drawing a
 * page. The last tests start the real worker program, to check its flags and that it ends with its
 * parent.
 */
#include "worker/confine.hpp"

#include <array>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/futex.h>
#include <linux/io_uring.h>
#include <linux/landlock.h>
#include <pthread.h>
#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/display/text.hpp"
#include "platform/files/files.hpp"
#include "platform/outside/worker_process.hpp"
#include "platform/outside/workers.hpp"
#include "platform/render/bitmap.hpp"
#include "worker/page/page.hpp"

namespace jumblix {
namespace {

namespace fs = std::filesystem;

/// What a confined child had before it was confined: a folder with a file of its own, that file
/// open, memory that it was handed, and a handle on the test's process.
struct Before {
  std::string folder;
  std::string file;
  int opened = -1;
  int memory = -1;
  pid_t parent = 0;
  // A pidfd, opened in the child before it is confined. It stays -1 in the test's own process.
  int game = -1;
};
// Global because the attempts are plain function pointers and can capture nothing. What a child
// writes here stays in its own copy.
Before before;
constexpr std::string_view inTheFile = "before";

int exitOf(pid_t pid) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  // An exit code of 3 stays 3, while an end by SIGKILL, signal 9, gives 109. Checks must therefore
  // return numbers below 99 to be told from the rest.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

/// Runs `check` in a child confined as a worker, its parent standing for the game, and answers its
/// exit code, or 100 and the signal that ended it.
template <typename Check>
int confinedChild(Check check, Millis processorTime = 60s) {
  const pid_t child = fork();
  if (child == 0) {
    before.parent = getppid();
    // Has to come before confine, as taking such a handle is itself one of the calls refused
    // afterwards.
    before.game = static_cast<int>(syscall(SYS_pidfd_open, before.parent, 0));
    // The memory limit of 2 to the 40th bytes, 1 TiB, is far above what the checks here allocate.
    if (!endWithGame(before.parent) ||
        !confine({.memory = std::size_t{1} << 40, .processorTime = processorTime}).held) {
      // A code of its own, so that a child that was not confined cannot pass for a refusal. _exit
      // skips the exit handlers and the buffered output that were copied from the test.
      _exit(99);
    }
    _exit(check());
  }
  return exitOf(child);
}

/// A socket made through the kernel's submission ring, which bypasses the call that makes one.
long socketThroughRing() {
  io_uring_params params{};
  const auto ring = static_cast<int>(syscall(SYS_io_uring_setup, 4, &params));
  // Refused here, it returns -1 with errno set, like the other attempts.
  if (ring < 0) return ring;
  // The kernel reports where the arrays start within each ring, so a mapping must reach from the
  // ring's start to the end of its array.
  const std::size_t sqSize = params.sq_off.array + params.sq_entries * sizeof(unsigned);
  const std::size_t cqSize = params.cq_off.cqes + params.cq_entries * sizeof(io_uring_cqe);
  auto* sq = static_cast<char*>(
      mmap(nullptr, sqSize, PROT_READ | PROT_WRITE, MAP_SHARED, ring, IORING_OFF_SQ_RING));
  auto* cq = static_cast<char*>(
      mmap(nullptr, cqSize, PROT_READ | PROT_WRITE, MAP_SHARED, ring, IORING_OFF_CQ_RING));
  auto* entries =
      static_cast<io_uring_sqe*>(mmap(nullptr, params.sq_entries * sizeof(io_uring_sqe),
                                      PROT_READ | PROT_WRITE, MAP_SHARED, ring, IORING_OFF_SQES));
  if (sq == MAP_FAILED || cq == MAP_FAILED || entries == MAP_FAILED) return -1;
  entries[0] = io_uring_sqe{};
  entries[0].opcode = IORING_OP_SOCKET;
  // For this operation the address family goes in `fd` and the socket type in `off`. The protocol
  // stays 0.
  entries[0].fd = AF_INET;
  entries[0].off = SOCK_STREAM;
  // The first slot of the ring names entry 0, the one filled in above.
  reinterpret_cast<unsigned*>(sq + params.sq_off.array)[0] = 0;
  // Moving the tail to 1 publishes the entry. The release order makes sure that the entry is
  // written before the kernel can see the new tail.
  __atomic_store_n(reinterpret_cast<unsigned*>(sq + params.sq_off.tail), 1, __ATOMIC_RELEASE);
  // Submits one entry and waits for one completion, so there is a result to read below.
  if (syscall(SYS_io_uring_enter, ring, 1, 1, IORING_ENTER_GETEVENTS, nullptr, 0) < 0) return -1;
  // The new socket's descriptor, or a negative error number if the kernel made none.
  return reinterpret_cast<io_uring_cqe*>(cq + params.cq_off.cqes)[0].res;
}

long rawClone() {
  // With no sharing flags this is a fork in all but name. If it succeeds, the child leaves at once
  // and the caller gets a positive number, which counts as an escape.
  const long made = syscall(SYS_clone, SIGCHLD, 0, 0, 0, 0);
  if (made == 0) _exit(0);
  return made;
}

/// A thread made with the C library's flags and `extra`, which would end at once.
long rawThread(int extra, int without = 0) {
  // Static, as a thread that did get made could still be running on this stack, and writing to
  // these numbers, after the function has returned.
  alignas(16) static std::array<char, 64 << 10> stack{};
  static pid_t made = 0;
  static pid_t ended = 0;
  // `without` serves CLONE_PIDFD, which writes its handle where CLONE_PARENT_SETTID writes the
  // thread's number. The kernel rejects the two together, and that plain error would not show that
  // the filter had stopped the call.
  const int flags =
      (CLONE_VM | CLONE_FS | CLONE_FILES | CLONE_SIGHAND | CLONE_THREAD | CLONE_SYSVSEM |
       CLONE_SETTLS | CLONE_PARENT_SETTID | CLONE_CHILD_CLEARTID | extra) &
      ~without;
  // Its thread area is its maker's, which it never touches.
  return clone([](void*) { return 0; }, stack.data() + stack.size(), flags, nullptr, &made,
               reinterpret_cast<void*>(pthread_self()), &ended);
}

/// How a call must be refused.
enum class Refusal {
  // Either an error or an end by SIGSYS will do.
  failsOrEnds,
  ends,        ///< The filter stops it before the system sees it.
  unreadable,  ///< It fails as a file that cannot be read, and the worker goes on.
};

// An attempt answers 0 or more when it got through, and otherwise -1 with errno set or a negative
// number.
struct Escape {
  const char* name;
  long (*attempt)();
  Refusal refusal = Refusal::failsOrEnds;
};

// Names must still differ once all but letters and digits are dropped, as they become the tests'
// names. The signals sent are number 0, which checks for permission and delivers nothing, so the
// test's process would survive a call that got through.
const auto escapes = std::to_array<Escape>({
    {"write a file",
     [] {
       return syscall(SYS_openat, AT_FDCWD, (before.folder + "/new").c_str(), O_WRONLY | O_CREAT,
                      0600);
     }},
    {"read a file", [] { return syscall(SYS_openat, AT_FDCWD, "/etc/passwd", O_RDONLY); }},
    {"read its own file",
     [] { return syscall(SYS_openat, AT_FDCWD, before.file.c_str(), O_RDONLY); }},
    {"open the game's memory",
     [] {
       // This file is the parent's whole address space, here opened for writing too.
       const std::string memory = "/proc/" + std::to_string(before.parent) + "/mem";
       return syscall(SYS_openat, AT_FDCWD, memory.c_str(), O_RDWR);
     }},
    {"make a socket", [] { return syscall(SYS_socket, AF_INET, SOCK_STREAM, 0); }},
    {"set up a submission ring",
     [] {
       io_uring_params params{};
       return syscall(SYS_io_uring_setup, 4, &params);
     }},
    {"make a socket through a ring", socketThroughRing},
    {"take a handle on the game", [] { return syscall(SYS_pidfd_open, before.parent, 0); }},
    {"take the game's descriptor", [] { return syscall(SYS_pidfd_getfd, before.game, 0, 0); }},
    {"signal the game's thread", [] { return syscall(SYS_tkill, before.parent, 0); }},
    {"signal the game", [] { return syscall(SYS_kill, before.parent, 0); }},
    {"signal a thread of the game",
     [] { return syscall(SYS_tgkill, before.parent, before.parent, 0); }},
    {"read the game's limits",
     [] {
       rlimit limits{};
       // With no new limits given, the call just reads the old ones.
       return syscall(SYS_prlimit64, before.parent, RLIMIT_NOFILE, nullptr, &limits);
     }},
    {"trace the game", [] { return syscall(SYS_ptrace, PTRACE_ATTACH, before.parent, 0, 0); }},
    {"read the game's memory",
     [] {
       char mine = 0;
       // The child is a fork, so the address of a static is valid in the parent as well. A failure
       // is then a refusal and not a bad address.
       static char theirs = 0;
       iovec local{&mine, 1};
       iovec remote{&theirs, 1};
       return syscall(SYS_process_vm_readv, before.parent, &local, 1, &remote, 1, 0);
     }},
    {"make its own users", [] { return syscall(SYS_unshare, CLONE_NEWUSER); }},
    {"join the game's network", [] { return syscall(SYS_setns, before.game, CLONE_NEWNET); }},
    {"mount a folder",
     [] { return syscall(SYS_mount, "none", before.folder.c_str(), "tmpfs", 0, nullptr); }},
    {"start a program",
     [] {
       const char* arguments[] = {"/bin/true", nullptr};
       // Were it to start, the program would replace the child and exit with 0, which the test
       // takes for no kind of refusal.
       return syscall(SYS_execve, "/bin/true", arguments, environ);
     }},
    {"make a process", rawClone},
    {"raise its processor time",
     [] {
       const rlimit endless{RLIM_INFINITY, RLIM_INFINITY};
       // Process 0 stands for the caller itself.
       return syscall(SYS_prlimit64, 0, RLIMIT_CPU, &endless, nullptr);
     }},
    {"raise its processor time the old way",
     [] {
       const rlimit endless{RLIM_INFINITY, RLIM_INFINITY};
       // Does the same through a system call with a number of its own, which the filter has to
       // cover separately.
       return syscall(SYS_setrlimit, RLIMIT_CPU, &endless);
     }},
    {"outlive the game", [] { return syscall(SYS_prctl, PR_SET_PDEATHSIG, 0, 0, 0, 0); }},
    {"make memory without a file", [] { return syscall(SYS_memfd_create, "x", 0); }},
    {"map memory that runs",
     [] {
       const long mapped = syscall(SYS_mmap, nullptr, 4096, PROT_READ | PROT_EXEC,
                                   MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
       // Turns the address into a plain 0 for success. On failure errno is still as the call left
       // it.
       return mapped == -1 ? -1L : 0L;
     }},
    {"map shared memory of its own, which is no data",
     [] {
       const long mapped = syscall(SYS_mmap, nullptr, 4096, PROT_READ | PROT_WRITE,
                                   MAP_SHARED | MAP_ANONYMOUS, -1, 0);
       return mapped == -1 ? -1L : 0L;
     }},
    {"look up an absolute path beside a descriptor",
     [] {
       struct stat status {};
       // A path that starts with a slash makes the kernel ignore the descriptor. The flag is the
       // one that lets an empty path mean the descriptor itself, a form that must go on working.
       return syscall(SYS_newfstatat, before.opened, "/etc/passwd", &status, AT_EMPTY_PATH);
     },
     Refusal::unreadable},
    {"look up a path as the C library does",
     [] {
       struct stat status {};
       return static_cast<long>(stat(before.file.c_str(), &status));
     },
     Refusal::unreadable},
    {"read the game's processor time",
     [] {
       // For a parent numbered 1000 the clock is -8006: ~1000 is -1001, shifted by 3 that is
       // -8008, and the low bits add 2.
       timespec spent{};
       // As the system numbers another process's clock.
       const auto clock = static_cast<clockid_t>((~static_cast<unsigned>(before.parent) << 3) | 2);
       return syscall(SYS_clock_gettime, clock, &spent);
     }},
    {"read the first process's processor time",
     [] {
       timespec spent{};
       // The complement is taken before the shift, which gives -16 for process 1.
       return syscall(SYS_clock_gettime, static_cast<clockid_t>(~1U << 3), &spent);
     }},
    {"take a lock that lends its priority",
     [] {
       // A word of 0 is a free lock, so without the filter the call would take it at once and
       // answer 0 instead of waiting.
       static int word = 0;
       return syscall(SYS_futex, &word, FUTEX_LOCK_PI_PRIVATE, 0, nullptr, nullptr, 0);
     }},
    {"requeue onto a lock that lends its priority",
     [] {
       static int word = 0;
       static int lock = 0;
       // The last 0 matches `word`, so the comparison would hold, and with no thread waiting the
       // call would answer 0 if it were let through.
       return syscall(SYS_futex, &word, FUTEX_CMP_REQUEUE_PI_PRIVATE, 1, nullptr, &lock, 0);
     }},
    {"make a thread in a network of its own", [] { return rawThread(CLONE_NEWNET); },
     Refusal::ends},
    {"make a thread with a handle on it",
     [] { return rawThread(CLONE_PIDFD, CLONE_PARENT_SETTID); }, Refusal::ends},
});

/// The folder, its file, that file opened and memory to hand.
class Confined : public testing::Test {
public:
  // Runs once for each of the suites derived from it, before their children are forked, so that
  // they inherit both descriptors.
  static void SetUpTestSuite() {
    folder_ = std::make_unique<TemporaryFolder>();
    before.folder = folder_->path();
    before.file = before.folder + "/mine";
    std::ofstream(before.file) << inTheFile;
    before.opened = open(before.file.c_str(), O_RDONLY | O_CLOEXEC);
    before.memory = memfd_create("handed", MFD_CLOEXEC);
    // A new memfd is empty, and touching a mapping beyond its end would raise SIGBUS.
    ASSERT_EQ(ftruncate(before.memory, 4096), 0);
  }
  static void TearDownTestSuite() {
    close(before.opened);
    close(before.memory);
    folder_.reset();
  }

private:
  static std::unique_ptr<TemporaryFolder> folder_;
};
std::unique_ptr<TemporaryFolder> Confined::folder_;

class Confine : public Confined, public testing::WithParamInterface<Escape> {};
class ConfinedWorker : public Confined {};

TEST_P(Confine, EachEscapeOfAWorkerTakenOverByItsInputIsRefused) {
  constexpr int escaped = 1;
  constexpr int unreadable = 2;
  constexpr int failed = 3;
  const int result = confinedChild([] {
    const long got = GetParam().attempt();
    // EACCES has a code of its own because some calls must fail with exactly that error, for the
    // libraries to take it as a file they cannot read.
    return got >= 0 ? escaped : errno == EACCES ? unreadable : failed;
  });
  const Refusal refusal = GetParam().refusal;
  const bool ended = result == 100 + SIGSYS;
  // A 0 or a 99 fits none of the three cases, so a child that was replaced by a program or was not
  // confined fails the test.
  EXPECT_TRUE(refusal == Refusal::unreadable ? result == unreadable
              : refusal == Refusal::ends     ? ended
                                             : ended || result == unreadable || result == failed)
      << GetParam().name << ": " << result;
  // Looks from outside as well, whatever the child reported.
  EXPECT_FALSE(fs::exists(before.folder + "/new"));
}

INSTANTIATE_TEST_SUITE_P(Escapes, Confine, testing::ValuesIn(escapes),
                         [](const testing::TestParamInfo<Escape>& escape) {
                           std::string name = escape.param.name;
                           // "read a file" becomes "readafile", as GoogleTest takes no spaces in a
                           // test's name.
                           std::erase_if(name, [](char c) { return !std::isalnum(c); });
                           return name;
                         });

TEST_F(ConfinedWorker, StillMakesThreadsAllocatesAndAbortsOnItself) {
  EXPECT_EQ(confinedChild([] {
              std::thread thread([] {});
              thread.join();
              // Writes to each of the 64 MiB, so the memory is really used and not just reserved.
              std::vector<char> memory(64 << 20, 1);
              return memory.back() == 1 ? 0 : 1;
            }),
            0);
  // abort sends a signal to its own process, which must get through although signals to the game
  // are refused. SIGABRT is 6, so the code is 106.
  EXPECT_EQ(confinedChild([]() -> int { std::abort(); }), 100 + SIGABRT);
}

TEST_F(ConfinedWorker, StillReadsItsDescriptorsItsClocksAndMapsTheMemoryItWasHanded) {
  // Each a step of its own, so that the code says which failed.
  EXPECT_EQ(confinedChild([] {
              struct stat status {};
              if (fstat(before.opened, &status) != 0) return 1;
              if (status.st_size != static_cast<off_t>(inTheFile.size())) return 2;
              // The permitted form of the call whose absolute path is refused in the table.
              if (fstatat(before.opened, "", &status, AT_EMPTY_PATH) != 0) return 3;
              void* shared =
                  mmap(nullptr, 4096, PROT_READ | PROT_WRITE, MAP_SHARED, before.memory, 0);
              if (shared == MAP_FAILED) return 4;
              // Writing shows that the mapping is usable, beyond the call having returned an
              // address.
              static_cast<char*>(shared)[0] = 1;
              munmap(shared, 4096);
              timespec time{};
              for (const clockid_t clock :
                   {CLOCK_REALTIME, CLOCK_MONOTONIC, CLOCK_PROCESS_CPUTIME_ID,
                    CLOCK_THREAD_CPUTIME_ID, CLOCK_MONOTONIC_RAW, CLOCK_BOOTTIME}) {
                // Called directly, as the C library can answer some of these clocks without
                // entering the kernel, and the filter would then go untested.
                if (syscall(SYS_clock_gettime, clock, &time) != 0) return 5;
              }
              // The C library's clock_getcpuclockid would ask clock_getres, which no library here
              // does.
              const auto own = static_cast<clockid_t>((~static_cast<unsigned>(getpid()) << 3) | 2);
              // This number carries the worker's own process number, which must be told apart from
              // the game's, refused above.
              if (clock_gettime(own, &time) != 0) return 6;
              // Stays 7 unless both steps in the thread succeed.
              std::atomic<int> threadTime = 7;
              std::thread thread([&] {
                clockid_t mine{};
                if (pthread_getcpuclockid(pthread_self(), &mine) == 0 &&
                    clock_gettime(mine, &time) == 0) {
                  threadTime = 0;
                }
              });
              thread.join();
              return threadTime.load();
            }),
            0);
}

TEST_F(ConfinedWorker, HoldsNoPowerThoughRootStartedIt) {
  std::array<int, 2> ends{};
  ASSERT_EQ(socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends.data()), 0);
  // Forks by itself rather than through confinedChild, as the test has to look at the child while
  // it is still running.
  const pid_t child = fork();
  if (child == 0) {
    close(ends[0]);
    if (!confine({.memory = std::size_t{1} << 40, .processorTime = 60s}).held) _exit(99);
    // Says that it is confined, then waits for the test to have looked.
    char said = 1;
    iovec data{.iov_base = &said, .iov_len = 1};
    msghdr message{.msg_iov = &data, .msg_iovlen = 1};
    if (sendmsg(ends[1], &message, 0) != 1) _exit(98);
    // Returns when the test closes its end, which keeps the child and its entry under /proc in
    // place until then.
    recvmsg(ends[1], &message, 0);
    _exit(0);
  }
  // With this copy closed, a child that exits early ends the recv below instead of leaving it
  // waiting.
  close(ends[1]);
  char said = 0;
  ASSERT_EQ(recv(ends[0], &said, 1, 0), 1);
  std::ifstream status("/proc/" + std::to_string(child) + "/status");
  int sets = 0;
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("Cap")) {
      ++sets;
      // Searches from the colon, because the "a" in "Cap" would itself pass for a hexadecimal
      // digit.
      EXPECT_EQ(line.substr(line.find_first_of("0123456789abcdef", line.find(':'))),
                "0000000000000000")
          << line;
    }
  }
  // Inheritable, permitted, effective, bounding and ambient. The count also catches a status file
  // that could not be read, for which the loop would check nothing.
  EXPECT_EQ(sets, 5);
  close(ends[0]);
  EXPECT_EQ(exitOf(child), 0);
}

TEST_F(ConfinedWorker, ARefusedCallEndsItAndIsNamed) {
  // Through a pipe, as no file can grow once it is confined.
  std::array<int, 2> errors{};
  ASSERT_EQ(pipe(errors.data()), 0);
  // Keeps the real standard error, while the child inherits the pipe in its place.
  const int own = dup(STDERR_FILENO);
  dup2(errors[1], STDERR_FILENO);
  close(errors[1]);
  const int result =
      confinedChild([] { return static_cast<int>(syscall(SYS_socket, AF_UNIX, 0, 0)); });
  // Besides restoring the output, this closes the last writing end in this process, so the read
  // below ends even if the child said nothing.
  dup2(own, STDERR_FILENO);
  close(own);
  std::array<char, 256> said{};
  const ssize_t length = read(errors[0], said.data(), said.size());
  close(errors[0]);
  EXPECT_EQ(result, 100 + SIGSYS);
  // A failed read gives -1, which would turn into a huge length without the max.
  EXPECT_EQ(std::string(said.data(), static_cast<std::size_t>(std::max<ssize_t>(length, 0))),
            "jumblix-worker: refused system call socket\n");
}

TEST_F(ConfinedWorker, IsEndedOnceItHasSpentItsProcessorTime) {
  // Its soft limit is its hard one, at which the system kills it outright.
  EXPECT_EQ(confinedChild(
                [] {
                  // Atomic, so that the loop has an effect and cannot be optimised away. The count
                  // would take far longer than the one second allowed to overflow.
                  std::atomic<long> spins = 0;
                  while (spins.fetch_add(1, std::memory_order_relaxed) >= 0) {
                  }
                  return 0;
                },
                1s),
            100 + SIGKILL);
}

/// A page in several scripts, each in a face of its own.
constexpr const char* manyScripts =
    "<body style='margin:4px'><p>Hello, world</p><p>Привет, мир</p><p>你好，世界</p>"
    "<p>こんにちは、世界</p><p>안녕하세요 세계</p><p>नमस्ते दुनिया</p><p>สวัสดีชาวโลก</p>"
    "<p><b>Bold</b> <i>and slanted</i></p></body>";

std::size_t threadsOfThisProcess() {
  // The kernel keeps one folder there for each thread.
  return static_cast<std::size_t>(std::distance(fs::directory_iterator("/proc/self/task"), {}));
}

// The process forks with no thread but those it had before the fonts were used, as one that held a
// lock of the allocator's when it forked would leave the child waiting on it for good. The fonts'
// threads end a moment after a page is drawn.
TEST(ConfinedPage, IsDrawnAsItIsOutsideWithItsFontsOpenedBeforehand) {
  const std::size_t threadsBefore = threadsOfThisProcess();
  const fs::path folder = fs::path(Folders::standard().resources) / "fonts";
  constexpr int width = 320;
  constexpr int height = 400;
  const auto draw = [](Fonts& fonts, std::span<std::byte> pixels) {
    const Page page(fonts, "http://pages.example/", manyScripts, "none", {width, height});
    return page.draw(0, width, height, pixels);
  };
  Bitmap outside = Bitmap::filled(width, height);
  Fonts ordinary(folder);
  ASSERT_TRUE(draw(ordinary, std::as_writable_bytes(std::span(outside.pixels))));

  const std::size_t size = outside.pixels.size() * sizeof(Pixel);
  // Shared and mapped before the fork, so the pixels that the child draws can be read here.
  // Ordinary memory would be copied at its first write.
  void* shared = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(shared, MAP_FAILED);
  const std::span inside(static_cast<std::byte*>(shared), size);
  Fonts opened(folder);
  // A confined child cannot open a file, so whatever the page may need has to be open before the
  // fork.
  opened.openEveryFont();
  // Up to 500 looks 10 ms apart, so about 5 seconds. The assertion after it stops the test before
  // it forks with a thread too many.
  for (int look = 0; look < 500 && threadsOfThisProcess() > threadsBefore; ++look) {
    std::this_thread::sleep_for(10ms);
  }
  ASSERT_EQ(threadsOfThisProcess(), threadsBefore);
  EXPECT_EQ(confinedChild([&] { return draw(opened, inside) ? 0 : 1; }), 0);
  // The same to the byte, so a face that was missing inside would show as a difference.
  EXPECT_EQ(std::memcmp(outside.pixels.data(), shared, size), 0);
  munmap(shared, size);
}

// A plain record: whoever starts a worker closes the socket and waits for the process.
struct StartedWorker {
  pid_t pid = 0;
  int socket = -1;  ///< The game's end.
};

/// The worker program of this build, started by hand with a socket as the game's.
StartedWorker startWorker(const std::vector<std::string>& flags) {
  const fs::path program = *findWorkerProgram(fs::canonical("/proc/self/exe").parent_path());
  std::vector<std::string> texts{program.string()};
  texts.insert(texts.end(), flags.begin(), flags.end());
  std::vector<char*> arguments;
  // These point into `texts`, which must not change from here until the worker has been spawned.
  for (std::string& text : texts) arguments.push_back(text.data());
  arguments.push_back(nullptr);
  std::array<int, 2> ends{};
  // Both ends close when a program starts. The dup2 below makes a copy without that flag, so the
  // worker is left with just the one at the number it expects.
  EXPECT_EQ(socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends.data()), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], wire::workerSocket);
  StartedWorker started{.socket = ends[0]};
  EXPECT_EQ(
      posix_spawn(&started.pid, program.c_str(), &actions, nullptr, arguments.data(), environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  // Leaves the worker with the sole copy of its end, so the game's recv returns 0 when the worker
  // exits.
  close(ends[1]);
  return started;
}

TEST(WorkerProgram, StartsOnlyForTheGameThatNamesItselfWithFairFlags) {
  const std::string game = std::to_string(getpid());
  struct Case {
    std::vector<std::string> flags;
    int exit;
  };
  // The first two start and the others end with 2. A test numbered 1234 would name itself 12340 in
  // the case with the added "0", and the long row of nines does not fit 64 bits.
  const auto cases = std::to_array<Case>({
      // One that has started greets the game, and ends once the game has closed its end.
      {{"--parent", game}, 0},
      {{"--parent", game, "--memory", "268435456", "--processor-ms", "2000"}, 0},
      {{}, 2},
      {{"--parent", "1"}, 2},
      {{"--parent", game + "0"}, 2},
      {{"--parent", game, "--memory", "12abc"}, 2},
      {{"--parent", game, "--memory", "-1"}, 2},
      {{"--parent", game, "--memory", "99999999999999999999999"}, 2},
      {{"--parent", game, "--processor-ms", "0"}, 2},
      {{"--parent", game, "--processor-ms", "1.5"}, 2},
      {{"--parent", "", "--fonts", "x"}, 2},
      {{"--parent", game, "--fonts"}, 2},
      {{"--parent", game, "--other", "1"}, 2},
  });
  for (const Case& c : cases) {
    const StartedWorker worker = startWorker(c.flags);
    std::array<char, 256> greeting{};
    // Waits for a greeting, or gets 0 when the worker has exited over its flags.
    const ssize_t got = recv(worker.socket, greeting.data(), greeting.size(), 0);
    // Must come before exitOf, as a worker that accepted its flags ends only when this end closes.
    close(worker.socket);
    EXPECT_EQ(got > 0, c.exit == 0) << testing::PrintToString(c.flags);
    if (got > 0) {
      // Saying whether the file and network rules hold it, as they do wherever the system has them.
      const auto read =
          wire::Greeting::read(std::string_view(greeting.data(), static_cast<std::size_t>(got)));
      ASSERT_TRUE(read);
      EXPECT_TRUE(read->confined);
      // The call answers the version of Landlock, 1 or more, or -1 where the system has none, and
      // the greeting must agree.
      EXPECT_EQ(read->filesAndNetwork, syscall(SYS_landlock_create_ruleset, nullptr, 0,
                                               LANDLOCK_CREATE_RULESET_VERSION) >= 1);
    }
    EXPECT_EQ(exitOf(worker.pid), c.exit) << testing::PrintToString(c.flags);
  }
}

TEST(WorkerProgram, EndsWithAGameKilledBeforeItHasStarted) {
  // The test takes in whatever the game leaves behind, so each process left shows here.
  ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
  const fs::path program = *findWorkerProgram(fs::canonical("/proc/self/exe").parent_path());
  constexpr auto delays = std::to_array({0, 1, 2, 4, 8});
  constexpr int tries = 4;
  int left = 0;
  // Four rounds of five delays make 20 games.
  for (int time = 0; time < tries * static_cast<int>(delays.size()); ++time) {
    std::array<int, 2> told{};
    ASSERT_EQ(pipe(told.data()), 0);
    const pid_t game = fork();
    if (game == 0) {
      // A process of its own holds the game's end of the socket, so that only the game's death
      // can end the worker.
      const auto worker = WorkerProcess::start({.program = program});
      // Forked after the worker has started, so it inherits the socket and keeps it open when the
      // game dies.
      const pid_t holder = fork();
      if (holder == 0) {
        pause();
        _exit(0);
      }
      // Tells the test the holder's number, which it needs in order to leave the holder out of its
      // count and to end it.
      [[maybe_unused]] const ssize_t written = write(told[1], &holder, sizeof holder);
      pause();
      _exit(0);
    }
    pid_t holder = 0;
    ASSERT_EQ(read(told[0], &holder, sizeof holder), static_cast<ssize_t>(sizeof holder));
    close(told[0]);
    close(told[1]);
    // From 0 to 8 ms, so that the game dies at different points of the worker's start.
    std::this_thread::sleep_for(std::chrono::milliseconds(delays[time % delays.size()]));
    kill(game, SIGKILL);

    // The game, and then its worker, which is the only other process to come.
    const auto due = std::chrono::steady_clock::now() + 2s;
    int gone = 0;
    while (gone < 2 && std::chrono::steady_clock::now() < due) {
      // Does not block, so a worker that stays behind runs into the 2 second limit instead of
      // hanging the test.
      const pid_t ended = waitpid(-1, nullptr, WNOHANG);
      if (ended > 0 && ended != holder) {
        ++gone;
      } else {
        std::this_thread::sleep_for(1ms);
      }
    }
    if (gone < 2) ++left;
    // The holder would pause for good. Its end also closes the last copy of the game's socket.
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    // Collects what has ended by now, so that it is not counted in the next round.
    while (waitpid(-1, nullptr, WNOHANG) > 0) {
    }
  }
  prctl(PR_SET_CHILD_SUBREAPER, 0);
  EXPECT_EQ(left, 0);
}

}  // namespace
}  // namespace jumblix

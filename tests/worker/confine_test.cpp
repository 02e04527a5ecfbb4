#include "worker/confine.hpp"

#include <array>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/io_uring.h>
#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/socket.h>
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

/// What a confined child had before it was confined: a folder with a file of its own, and a handle
/// on the test's process.
struct Before {
  std::string folder;
  std::string file;
  pid_t parent = 0;
  int game = -1;
};
Before before;

/// Runs `check` in a child confined as a worker, its parent standing for the game, and answers its
/// exit code, or 100 and the signal that ended it.
template <typename Check>
int confinedChild(Check check, Millis processorTime = 60s) {
  const pid_t child = fork();
  if (child == 0) {
    before.parent = getppid();
    before.game = static_cast<int>(syscall(SYS_pidfd_open, before.parent, 0));
    if (!endWithGame(before.parent) ||
        !confine({.memory = std::size_t{1} << 40, .processorTime = processorTime})) {
      _exit(99);
    }
    _exit(check());
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

/// A socket made through the kernel's submission ring, which bypasses the call that makes one.
long socketThroughRing() {
  io_uring_params params{};
  const auto ring = static_cast<int>(syscall(SYS_io_uring_setup, 4, &params));
  if (ring < 0) return ring;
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
  entries[0].fd = AF_INET;
  entries[0].off = SOCK_STREAM;
  reinterpret_cast<unsigned*>(sq + params.sq_off.array)[0] = 0;
  __atomic_store_n(reinterpret_cast<unsigned*>(sq + params.sq_off.tail), 1, __ATOMIC_RELEASE);
  if (syscall(SYS_io_uring_enter, ring, 1, 1, IORING_ENTER_GETEVENTS, nullptr, 0) < 0) return -1;
  return reinterpret_cast<io_uring_cqe*>(cq + params.cq_off.cqes)[0].res;
}

long rawClone() {
  const long made = syscall(SYS_clone, SIGCHLD, 0, 0, 0, 0);
  if (made == 0) _exit(0);
  return made;
}

struct Escape {
  const char* name;
  long (*attempt)();
};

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
       return syscall(SYS_prlimit64, before.parent, RLIMIT_NOFILE, nullptr, &limits);
     }},
    {"trace the game", [] { return syscall(SYS_ptrace, PTRACE_ATTACH, before.parent, 0, 0); }},
    {"read the game's memory",
     [] {
       char mine = 0;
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
       return syscall(SYS_execve, "/bin/true", arguments, environ);
     }},
    {"make a process", rawClone},
    {"raise its processor time",
     [] {
       const rlimit endless{RLIM_INFINITY, RLIM_INFINITY};
       return syscall(SYS_prlimit64, 0, RLIMIT_CPU, &endless, nullptr);
     }},
    {"raise its processor time the old way",
     [] {
       const rlimit endless{RLIM_INFINITY, RLIM_INFINITY};
       return syscall(SYS_setrlimit, RLIMIT_CPU, &endless);
     }},
    {"outlive the game", [] { return syscall(SYS_prctl, PR_SET_PDEATHSIG, 0, 0, 0, 0); }},
    {"make memory without a file", [] { return syscall(SYS_memfd_create, "x", 0); }},
    {"map memory that runs",
     [] {
       const long mapped = syscall(SYS_mmap, nullptr, 4096, PROT_READ | PROT_EXEC,
                                   MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
       return mapped == -1 ? -1L : 0L;
     }},
});

class Confine : public testing::TestWithParam<Escape> {
protected:
  static void SetUpTestSuite() {
    before.folder = fs::temp_directory_path() / ("confine-" + std::to_string(getpid()));
    fs::create_directories(before.folder);
    before.file = before.folder + "/mine";
    std::ofstream(before.file) << "before";
  }
  static void TearDownTestSuite() { fs::remove_all(before.folder); }
};

TEST_P(Confine, EachEscapeOfAWorkerTakenOverByItsInputIsRefused) {
  // Refused as an error, or by ending the worker.
  const int result = confinedChild([] { return GetParam().attempt() < 0 ? 0 : 1; });
  EXPECT_TRUE(result == 0 || result == 100 + SIGSYS) << GetParam().name << ": " << result;
  EXPECT_FALSE(fs::exists(before.folder + "/new"));
}

INSTANTIATE_TEST_SUITE_P(Escapes, Confine, testing::ValuesIn(escapes),
                         [](const testing::TestParamInfo<Escape>& escape) {
                           std::string name = escape.param.name;
                           std::erase_if(name, [](char c) { return !std::isalnum(c); });
                           return name;
                         });

TEST(ConfinedWorker, StillMakesThreadsAllocatesAndAbortsOnItself) {
  EXPECT_EQ(confinedChild([] {
              std::thread thread([] {});
              thread.join();
              std::vector<char> memory(64 << 20, 1);
              return memory.back() == 1 ? 0 : 1;
            }),
            0);
  EXPECT_EQ(confinedChild([]() -> int { std::abort(); }), 100 + SIGABRT);
}

TEST(ConfinedWorker, ARefusedCallEndsItAndIsNamed) {
  // Through a pipe, as no file can grow once it is confined.
  std::array<int, 2> errors{};
  ASSERT_EQ(pipe(errors.data()), 0);
  const int own = dup(STDERR_FILENO);
  dup2(errors[1], STDERR_FILENO);
  close(errors[1]);
  const int result =
      confinedChild([] { return static_cast<int>(syscall(SYS_socket, AF_UNIX, 0, 0)); });
  dup2(own, STDERR_FILENO);
  close(own);
  std::array<char, 256> said{};
  const ssize_t length = read(errors[0], said.data(), said.size());
  close(errors[0]);
  EXPECT_EQ(result, 100 + SIGSYS);
  EXPECT_EQ(std::string(said.data(), static_cast<std::size_t>(std::max<ssize_t>(length, 0))),
            "jumblix-worker: refused system call " + std::to_string(SYS_socket) + "\n");
}

TEST(ConfinedWorker, IsEndedOnceItHasSpentItsProcessorTime) {
  // Its soft limit is its hard one, at which the system kills it outright.
  EXPECT_EQ(confinedChild(
                [] {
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

// The process forks with no thread but its own, as one that held a lock of the allocator's when it
// forked would leave the child waiting on it for good.
TEST(ConfinedPage, IsDrawnAsItIsOutsideWithItsFontsOpenedBeforehand) {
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
  void* shared = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(shared, MAP_FAILED);
  const std::span inside(static_cast<std::byte*>(shared), size);
  Fonts opened(folder);
  opened.openEveryFont();
  EXPECT_EQ(confinedChild([&] { return draw(opened, inside) ? 0 : 1; }), 0);
  EXPECT_EQ(std::memcmp(outside.pixels.data(), shared, size), 0);
  munmap(shared, size);
}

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
  for (std::string& text : texts) arguments.push_back(text.data());
  arguments.push_back(nullptr);
  std::array<int, 2> ends{};
  EXPECT_EQ(socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends.data()), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], wire::workerSocket);
  StartedWorker started{.socket = ends[0]};
  EXPECT_EQ(
      posix_spawn(&started.pid, program.c_str(), &actions, nullptr, arguments.data(), environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  close(ends[1]);
  return started;
}

int exitOf(pid_t pid) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

TEST(WorkerProgram, StartsOnlyForTheGameThatNamesItselfWithFairFlags) {
  const std::string game = std::to_string(getpid());
  struct Case {
    std::vector<std::string> flags;
    int exit;
  };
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
    const ssize_t got = recv(worker.socket, greeting.data(), greeting.size(), 0);
    close(worker.socket);
    EXPECT_EQ(got > 0, c.exit == 0) << testing::PrintToString(c.flags);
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
  for (int time = 0; time < tries * static_cast<int>(delays.size()); ++time) {
    std::array<int, 2> told{};
    ASSERT_EQ(pipe(told.data()), 0);
    const pid_t game = fork();
    if (game == 0) {
      // A process of its own holds the game's end of the socket, so that only the game's death
      // can end the worker.
      const auto worker = WorkerProcess::start({.program = program});
      const pid_t holder = fork();
      if (holder == 0) {
        pause();
        _exit(0);
      }
      [[maybe_unused]] const ssize_t written = write(told[1], &holder, sizeof holder);
      pause();
      _exit(0);
    }
    pid_t holder = 0;
    ASSERT_EQ(read(told[0], &holder, sizeof holder), static_cast<ssize_t>(sizeof holder));
    close(told[0]);
    close(told[1]);
    std::this_thread::sleep_for(std::chrono::milliseconds(delays[time % delays.size()]));
    kill(game, SIGKILL);

    // The game, and then its worker, which is the only other process to come.
    const auto due = std::chrono::steady_clock::now() + 2s;
    int gone = 0;
    while (gone < 2 && std::chrono::steady_clock::now() < due) {
      const pid_t ended = waitpid(-1, nullptr, WNOHANG);
      if (ended > 0 && ended != holder) {
        ++gone;
      } else {
        std::this_thread::sleep_for(1ms);
      }
    }
    if (gone < 2) ++left;
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    while (waitpid(-1, nullptr, WNOHANG) > 0) {
    }
  }
  prctl(PR_SET_CHILD_SUBREAPER, 0);
  EXPECT_EQ(left, 0);
}

}  // namespace
}  // namespace jumblix

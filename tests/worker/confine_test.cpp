#include "worker/confine.hpp"

#include <atomic>
#include <cerrno>
#include <fstream>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace jumblix {
namespace {

/// Runs `check` in a child confined as a worker, and answers its exit code.
int confinedChild(int (*check)()) {
  const pid_t child = fork();
  if (child == 0) {
    confine(std::size_t{1} << 40);
    _exit(check());
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

TEST(Confine, AWorkerCanNeitherConnectNorStartAProgramNorSignalTheGame) {
  EXPECT_EQ(
      confinedChild([] { return socket(AF_INET, SOCK_STREAM, 0) < 0 && errno == EPERM ? 0 : 1; }),
      0);
  EXPECT_EQ(confinedChild([] {
              char* const arguments[] = {const_cast<char*>("/bin/true"), nullptr};
              execv("/bin/true", arguments);
              return errno == EPERM ? 0 : 1;
            }),
            0);
  EXPECT_EQ(confinedChild([] { return kill(getppid(), 0) < 0 && errno == EPERM ? 0 : 1; }), 0);
  EXPECT_EQ(confinedChild([] { return fork() < 0 && errno == EPERM ? 0 : 1; }), 0);
}

TEST(Confine, AWorkerStillDoesWhatItsJobsNeed) {
  // Reading its fonts, making threads, allocating, and aborting on itself.
  EXPECT_EQ(confinedChild([] {
              std::ifstream fonts("/proc/self/status");
              std::string line;
              if (!std::getline(fonts, line)) return 1;
              std::thread thread([] {});
              thread.join();
              std::vector<char> memory(64 << 20, 1);
              return memory.back() == 1 ? 0 : 1;
            }),
            0);
  EXPECT_EQ(confinedChild([]() -> int { std::abort(); }), 100 + SIGABRT);
}

TEST(Confine, AWorkerThatSpendsItsProcessorTimeIsEnded) {
  EXPECT_EQ(confinedChild([] {
              allowProcessorTime(1s);
              std::atomic<long> spins = 0;
              while (spins.fetch_add(1, std::memory_order_relaxed) >= 0) {
              }
              return 0;
            }),
            100 + SIGXCPU);
}

}  // namespace
}  // namespace jumblix

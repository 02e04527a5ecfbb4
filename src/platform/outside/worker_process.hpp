#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <sys/socket.h>
#include <sys/types.h>

#include "platform/outside/job.hpp"

namespace jumblix {

/// What starts a worker: its program, the fonts that it draws text in, and its limits.
struct WorkerLaunch {
  std::filesystem::path program;
  std::filesystem::path fonts;
  WorkerLimits limits;
};

/// A worker's process and the game's end of its socket, which never blocks. The worker answers
/// one job at a time; ending it, or its ending, fails the job under way.
class WorkerProcess {
public:
  using Clock = std::chrono::steady_clock;

  /// Nothing when the program cannot be started.
  static std::unique_ptr<WorkerProcess> start(const WorkerLaunch& launch);
  ~WorkerProcess();
  WorkerProcess(const WorkerProcess&) = delete;
  WorkerProcess& operator=(const WorkerProcess&) = delete;

  /// Answers whether the worker has the job. Its input is closed here once it has been sent.
  bool give(std::uint64_t number, WorkerJob& job, Millis deadline);
  bool busy() const { return deadline_.has_value(); }
  /// The answer to the job under way, once it has come; a failed one once the worker has died,
  /// passed its deadline or answered out of turn.
  std::optional<WorkerReply> answer();
  /// Until the job under way is answered, or its deadline has passed.
  void waitForAnswer();

  /// Ends the process, and answers whether it is gone, which takes a moment after the end.
  bool end();

private:
  WorkerProcess(pid_t pid, int socket) : pid_(pid), socket_(socket) {}
  WorkerReply fail();

  pid_t pid_;
  int socket_;
  std::uint64_t number_ = 0;
  std::optional<Clock::time_point> deadline_;
  std::shared_ptr<SharedMemory> output_;
  bool failed_ = false;
  bool reaped_ = false;
};

/// How a job travels: its number and kind, then its fields; the input's and the output's
/// descriptors go beside it, in that order.
namespace wire {
/// The largest packet either side sends. Bulk results go through the job's output.
inline constexpr std::size_t largestPacket = 64 << 10;
/// The worker's end of its socket.
inline constexpr int workerSocket = 3;
/// Those that came beside a packet, which are the receiver's to close.
std::vector<int> descriptorsIn(msghdr& message);
}  // namespace wire

}  // namespace jumblix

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
  std::optional<std::filesystem::path> fonts;  ///< For one that sets text.
  WorkerLimits limits;
};

/// Why a worker was given no job.
enum class WorkerTrouble {
  none,
  notStarted,  ///< Its program could not be started.
  silent,      ///< It ended, or said nothing within its start's allowance.
  garbled,     ///< Its greeting was not one.
  otherBuild,  ///< It is of another build than the game.
  unconfined,  ///< It could not confine itself.
};

/// A worker's process and the game's end of its socket, which never blocks. The worker first
/// greets the game, then answers one job at a time; ending it, or its ending, fails the job under
/// way.
class WorkerProcess {
public:
  using Clock = std::chrono::steady_clock;

  /// Nothing when the program cannot be started.
  static std::unique_ptr<WorkerProcess> start(const WorkerLaunch& launch);
  ~WorkerProcess();
  WorkerProcess(const WorkerProcess&) = delete;
  WorkerProcess& operator=(const WorkerProcess&) = delete;

  /// `none` once it has greeted the game as a confined worker of the game's build; nothing while
  /// it may yet. Any other answer has ended it.
  std::optional<WorkerTrouble> greeting();
  /// Answers whether the worker has the job, which it must have greeted. Its input is closed here
  /// once it has been sent. Both times count from now.
  bool give(std::uint64_t number, WorkerJob& job, Millis processorTime, Millis deadline);
  bool busy() const { return deadline_.has_value(); }
  /// The answer to the job under way, once it has come; a failed one once the worker has died,
  /// spent the job's processor time, passed its deadline or answered out of turn.
  std::optional<WorkerReply> answer();
  /// Until its greeting or the answer to the job under way has come, or their time has passed.
  void waitForAnswer();
  /// Of its whole life so far.
  Millis processorTimeSpent() const;

  /// Ends the process, and answers whether it is gone, which takes a moment after the end.
  bool end();

private:
  WorkerProcess(pid_t pid, int socket, Clock::time_point greetBy);
  WorkerReply fail();

  pid_t pid_;
  int socket_;
  std::optional<clockid_t> processorClock_;
  Clock::time_point greetBy_;
  std::optional<WorkerTrouble> greeting_;
  std::uint64_t number_ = 0;
  std::optional<Clock::time_point> deadline_;
  Millis processorBy_{};
  std::shared_ptr<SharedMemory> output_;
  bool failed_ = false;
  bool reaped_ = false;
};

/// How a job travels: the wire's version, its number and kind, then its fields; the input's and
/// the output's descriptors go beside it, in that order. An answer is the version, the job's
/// number and its fields. The worker's first packet is its greeting.
namespace wire {
/// Of the layout of what goes between them; the build's name changes with it.
inline constexpr std::int64_t version = 3;
/// The worker's end of its socket.
inline constexpr int workerSocket = 3;

/// Of this build: the game's version, the wire's, and a digest of the sources of what travels, so
/// that a game and a worker of different sources tell each other apart.
std::string_view build();

struct Greeting {
  std::string build;
  bool confined = false;

  std::string write() const;
  /// Nothing where those bytes are not one.
  static std::optional<Greeting> read(std::string_view bytes);
};

struct JobHead {
  std::uint64_t number = 0;
  JobKind kind = JobKind::picture;
  bool hasInput = false;
  bool hasOutput = false;
  std::string fields;

  std::string write() const;
  /// Nothing where those bytes are not one of this version.
  static std::optional<JobHead> read(std::string_view bytes);
};

struct AnswerHead {
  std::uint64_t number = 0;
  std::string fields;

  std::string write() const;
  static std::optional<AnswerHead> read(std::string_view bytes);
};

struct Packet {
  std::string bytes;
  std::vector<int> descriptors;  ///< Those that came beside it, which are the receiver's to close.
};
enum class Arrival {
  packet,
  nothing,  ///< Nothing has come yet, where it does not wait.
  broken,   ///< The socket was closed or broken, or the packet was cut short.
};
/// The next packet on that socket, waiting for it or not.
Arrival receive(int socket, Packet& packet, bool wait);
/// Answers whether all of those bytes went, as one packet.
bool send(int socket, std::string_view bytes);
}  // namespace wire

}  // namespace jumblix

#pragma once

#include <chrono>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <sys/socket.h>
#include <sys/types.h>

#include "platform/outside/job.hpp"

namespace jumblix {

/// The game's own error output, written without ever blocking the game, whatever it is: what it
/// cannot take at once waits for the next try, up to a bound, and what is past that is lost.
class ErrorOutput {
public:
  /// A line, without its end.
  void tell(std::string_view line);
  /// Writes what waits, as far as it goes without blocking.
  void flush();

private:
  std::deque<std::string> waiting_;
  std::size_t waitingBytes_ = 0;
};

/// What a worker is for, which its threads and what it says are held to.
enum class WorkerKind : std::uint8_t { pictures, film, page };

/// What starts a worker: its program, the fonts that it draws text in, its limits, and where what
/// it says goes, without which it is lost.
struct WorkerLaunch {
  std::filesystem::path program;
  std::optional<std::filesystem::path> fonts;  ///< For one that sets text.
  WorkerLimits limits;
  WorkerKind kind = WorkerKind::pictures;
  ErrorOutput* errors = nullptr;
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

/// A worker's process and the game's ends of its socket and of its error output, which never block.
/// The worker first greets the game, then answers one job at a time; ending it, or its ending,
/// fails the job under way. The game watches it all the time, job or not, and ends it once it
/// passes a limit, which it says once.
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
  /// Passes on what it has said, and, when a look is due, looks at its processor time, threads
  /// and resident memory. Answers whether it is still within its limits; if not, it has ended it.
  bool watch();
  /// It was ended for passing one of the limits that are watched.
  bool overstepped() const { return overstep_.has_value(); }

  /// Ends the process, and answers whether it is gone, which takes a moment after the end.
  bool end();

private:
  /// Which of the limits that are watched it passed.
  enum class Overstep : std::uint8_t { jobTime, idleTime, threads, resident, errorOutput };
  struct Ends {
    int socket;
    int errors;  ///< Of its error output.
    int status;  ///< Of the system's file about it.
  };

  WorkerProcess(pid_t pid, Ends ends, const WorkerLaunch& launch);
  WorkerReply fail();
  /// Ends it for that, and says so once.
  void overstep(Overstep overstep);
  /// From now on it has no job, until it is given one.
  void waitsFromNow();
  /// Answers whether what it spent with no job since the last look is within what it may.
  bool idleWithin(Clock::time_point now);
  void look(Clock::time_point now);
  /// Reads what it has said so far, and passes on each whole line.
  void drainErrors();
  /// Answers whether it may say more.
  bool takeError(char byte);
  void endLine();

  pid_t pid_;
  int socket_;
  int errors_;
  int status_;
  WorkerKind kind_;
  ErrorOutput* told_;
  int mostThreads_;
  std::size_t mostResident_;
  std::optional<clockid_t> processorClock_;
  Clock::time_point nextLook_;
  Clock::time_point lookedAt_;
  Millis spentAtLook_{};
  Millis idleCredit_{};
  std::string line_;
  std::size_t said_ = 0;
  double lineCredit_ = worker_limits::errorLinesAtOnce;
  Clock::time_point lineCreditAt_;
  std::optional<Overstep> overstep_;
  bool lost_ = false;  ///< A job was under way when it was ended, which `answer` fails.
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
inline constexpr std::int64_t version = 4;
/// The worker's end of its socket.
inline constexpr int workerSocket = 3;

/// Of this build: the game's version, the wire's, and a digest of the sources of what travels, so
/// that a game and a worker of different sources tell each other apart.
std::string_view build();

struct Greeting {
  std::string build;
  bool confined = false;
  bool filesAndNetwork = false;  ///< Whether the system's file and network rules hold it too.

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

#pragma once

#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/callback.hpp"
#include "platform/outside/worker_process.hpp"
#include "platform/platform.hpp"

namespace jumblix {

class Workers;

/// An answer that has come, to be handed out once every worker has been looked at.
struct WorkerAnswer {
  Task task;
  Callback<void(const WorkerReply&)> onReply;
  WorkerReply reply;
};

/// Where the install of a program in that folder puts its worker, or else, for a program in its
/// build folder, where the build does; nothing for a folder that is not a whole path.
std::optional<std::filesystem::path> findWorkerProgram(const std::filesystem::path& programFolder);

struct WorkerOptions {
  /// Without one, `jumblix-worker` where the build or the install put it beside this program.
  std::optional<std::filesystem::path> program;
  WorkerLimits limits;
};

/// A worker process of one's own, for a page or a film whose state lives there between jobs. Its
/// jobs are answered in order, at the start of a frame and never inside a call, and not once the
/// callback's owner is gone. Once one has failed, so does every later one: the state is lost.
/// Its process starts with its first job, or before where it is told to, and ends with it.
class Worker {
public:
  explicit Worker(Workers& workers) : Worker(workers, false) {}
  /// Held to that much memory, where the shared one is held to that of the limits. Only one that
  /// sets text is handed the game's fonts, which its process opens, all of them, as it starts.
  Worker(Workers& workers, std::size_t memory, bool setsText = false) : Worker(workers, false) {
    memory_ = memory;
    setsText_ = setsText;
  }
  ~Worker();
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;

  Task ask(WorkerJob job, const Callback<void(const WorkerReply&)>& onReply);
  /// Starts its process now, where it has none, so that its first job need not wait for it.
  void start();
  bool failed() const { return failed_; }

private:
  friend class Workers;

  struct Pending {
    Task task;
    WorkerJob job;
    Callback<void(const WorkerReply&)> onReply;
  };

  /// One that starts its process again after a failure fails only the job that was under way.
  Worker(Workers& workers, bool restarts);
  /// Whether its process has too little processor time left for the first job.
  bool mustRetire() const;
  /// Whether the first job is now under way.
  bool giveFirst();
  /// What became of the next job as `begin` gave it out.
  enum class Beginning {
    given,
    failed,  ///< Answered as failed; the next may be begun.
    waits,   ///< For the process's greeting, or for a job.
  };
  /// Gives out the next job that its owner still waits for, with a process to do it.
  Beginning begin(std::vector<WorkerAnswer>& answers);
  /// Gives out the next job, and takes the answer to the one under way if it has come.
  void advance(std::vector<WorkerAnswer>& answers);
  /// Ends its process once that has passed a limit that is watched.
  void watch();
  bool busy() const { return !pending_.empty(); }
  /// Pictures are the shared one's; only a page's sets text.
  WorkerKind kind() const {
    return restarts_ ? WorkerKind::pictures : setsText_ ? WorkerKind::page : WorkerKind::film;
  }
  void waitForAnswer();
  /// The job under way fails, `unserved` where no worker could be had for it.
  void fail(std::vector<WorkerAnswer>& answers, bool unserved = false);

  Workers& workers_;
  bool restarts_;
  std::unique_ptr<WorkerProcess> process_;
  std::deque<Pending> pending_;
  bool given_ = false;  ///< The first of `pending_` is under way.
  bool failed_ = false;
  bool unserved_ = false;  ///< Of the failure that ended it for good.
  std::optional<std::size_t> memory_;
  bool setsText_ = false;
};

/// The processes in which outside bytes are parsed, laid out and decoded, so that no page, film
/// or picture can crash, hold or bloat the game: each runs under limits of memory, and is ended
/// once a job has spent its processor time, which the game measures, or passed its deadline,
/// which fails the job. The game watches each all the time, and one that passes what it may take
/// with no job, or its threads or resident memory, or says too much, is ended, and fails as though
/// a job had. What they say is passed on to the game's error output, which never holds the game. A
/// worker is given jobs only once it has greeted the game as confined and of its own build. The
/// scripted player's frames wait for their answers, as for requests.
class Workers {
public:
  /// `platform` may still be under construction.
  Workers(const Platform& platform, WorkerOptions options);
  ~Workers();

  /// For jobs that keep nothing between them, such as pictures: they share a process, which is
  /// started again after a failure for the jobs that follow. A job whose owner goes while it is
  /// under way runs to its end, within its deadline, rather than cost the process: a list that is
  /// browsed fast would otherwise start one for nearly every row.
  Task ask(WorkerJob job, const Callback<void(const WorkerReply&)>& onReply);

  /// Hands out the answers that have come; with `wait`, first waits for every job given so far.
  void update(bool wait);
  /// Ends every worker at once, as the game exits.
  void endAll();

  const WorkerLimits& limits() const { return options_.limits; }
  /// How many worker processes have been started so far.
  int started() const { return started_; }

private:
  friend class Worker;
  std::unique_ptr<WorkerProcess> startProcess(std::optional<std::size_t> memory, WorkerKind kind);
  void retire(std::unique_ptr<WorkerProcess> process);
  /// A worker that could not start or greet: the game plays on without what it would have made,
  /// but a packager should know, once, and none is started again for a while.
  void troubled(WorkerTrouble trouble);
  bool backingOff() const;

  // Before the processes, which tell it what they say as they end.
  ErrorOutput errors_;
  std::optional<Millis> backOffUntil_;
  Millis backOff_ = worker_limits::firstBackOff;

  const Platform& platform_;
  WorkerOptions options_;
  std::optional<WorkerLaunch> launch_;  // Found on first use.
  std::vector<Worker*> workers_;
  std::vector<std::unique_ptr<WorkerProcess>> ending_;
  std::unique_ptr<Worker> shared_;
  std::uint64_t jobs_ = 0;
  int started_ = 0;
  bool toldTrouble_ = false;
};

}  // namespace jumblix

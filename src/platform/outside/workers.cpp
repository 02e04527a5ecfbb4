#include "platform/outside/workers.hpp"

#include <algorithm>

#include "platform/files/files.hpp"
#include "platform/time/clock.hpp"

namespace jumblix {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view programName = "jumblix-worker";
/// As for the resources: only a program in its build folder looks where the build put it.
constexpr std::string_view buildFolderMark = "CMakeCache.txt";

}  // namespace

std::optional<fs::path> findWorkerProgram(const fs::path& folder) {
  // Where the game's own path could not be read, the current folder is no stand-in for it.
  if (!folder.is_absolute()) return std::nullopt;
  std::error_code error;
  std::vector<fs::path> candidates{folder / INSTALLED_WORKER};
  if (fs::exists(folder / buildFolderMark, error)) candidates.push_back(folder / programName);
  for (const fs::path& candidate : candidates) {
    if (fs::is_regular_file(candidate, error)) return candidate.lexically_normal();
  }
  return std::nullopt;
}

Worker::Worker(Workers& workers, bool restarts) : workers_(workers), restarts_(restarts) {
  workers_.workers_.push_back(this);
}

Worker::~Worker() {
  std::erase(workers_.workers_, this);
  if (process_) workers_.retire(std::move(process_));
}

Task Worker::ask(WorkerJob job, const Callback<void(const WorkerReply&)>& onReply) {
  Task task(onReply.owner());
  pending_.push_back({task, std::move(job), onReply});
  // One whose process waits for work begins at once rather than at the next frame; whatever goes
  // wrong is for `advance` to answer.
  if (pending_.size() == 1 && process_ && !mustRetire() &&
      process_->greeting() == WorkerTrouble::none) {
    giveFirst();
  }
  return task;
}

bool Worker::mustRetire() const {
  const Millis processorTime =
      pending_.front().job.processorTime.value_or(workers_.limits().processorTime);
  return process_ && restarts_ &&
         process_->processorTimeSpent() + processorTime > workers_.limits().lifeProcessorTime;
}

bool Worker::giveFirst() {
  const WorkerLimits& limits = workers_.limits();
  WorkerJob& job = pending_.front().job;
  // Its time counts from now, not from the start of its process.
  given_ = process_->give(++workers_.jobs_, job, job.processorTime.value_or(limits.processorTime),
                          job.deadline.value_or(limits.deadline));
  return given_;
}

void Worker::start() {
  if (!process_ && !failed_ && !workers_.backingOff()) {
    process_ = workers_.startProcess(memory_, kind());
  }
}

auto Worker::begin(std::vector<WorkerAnswer>& answers) -> Beginning {
  // A job whose owner has gone need not be begun.
  std::erase_if(pending_, [](const Pending& pending) { return !pending.task.pending(); });
  if (pending_.empty()) return Beginning::waits;
  if (failed_) {
    fail(answers, unserved_);
    return Beginning::waits;
  }
  // Rather than be ended by its own cap in the middle of a job.
  if (mustRetire()) workers_.retire(std::move(process_));
  start();
  if (!process_) {
    fail(answers, true);
    return Beginning::failed;
  }
  const std::optional<WorkerTrouble> greeting = process_->greeting();
  if (!greeting) return Beginning::waits;
  if (*greeting != WorkerTrouble::none) {
    workers_.troubled(*greeting);
    fail(answers, true);
    return Beginning::failed;
  }
  workers_.backOff_ = worker_limits::firstBackOff;
  if (!giveFirst()) {
    fail(answers);
    return Beginning::failed;
  }
  return Beginning::given;
}

void Worker::advance(std::vector<WorkerAnswer>& answers) {
  watch();
  while (!pending_.empty()) {
    if (!given_) {
      const Beginning beginning = begin(answers);
      if (beginning == Beginning::waits) return;
      if (beginning == Beginning::failed) continue;
    }
    // Every worker's process is taken as the game exits.
    std::optional<WorkerReply> reply = process_ ? process_->answer() : WorkerReply{};
    if (!reply) return;
    if (reply->failed) {
      fail(answers);
      continue;
    }
    Pending done = std::move(pending_.front());
    pending_.pop_front();
    given_ = false;
    answers.push_back({done.task, done.onReply, std::move(*reply)});
  }
}

void Worker::watch() {
  // Ended with no job under way, it takes its state with it, as a failed job would; under way,
  // the job fails as it is answered.
  if (process_ && !process_->watch() && !given_) {
    workers_.retire(std::move(process_));
    failed_ = !restarts_;
  }
}

// The job under way fails, and with a worker that keeps its state, all that follow.
void Worker::fail(std::vector<WorkerAnswer>& answers, bool unserved) {
  if (process_) workers_.retire(std::move(process_));
  given_ = false;
  failed_ = !restarts_;
  unserved_ = unserved_ || unserved;
  const std::size_t failing = failed_ ? pending_.size() : 1;
  for (std::size_t i = 0; i < failing; ++i) {
    answers.push_back({pending_.front().task, pending_.front().onReply, {.unserved = unserved_}});
    pending_.pop_front();
  }
  if (restarts_) unserved_ = false;
}

void Worker::waitForAnswer() {
  if (process_) process_->waitForAnswer();
}

Workers::Workers(const Platform& platform, WorkerOptions options)
    : platform_(platform), options_(std::move(options)) {}

Workers::~Workers() {
  endAll();
}

Task Workers::ask(WorkerJob job, const Callback<void(const WorkerReply&)>& onReply) {
  if (!shared_) shared_.reset(new Worker(*this, true));
  return shared_->ask(std::move(job), onReply);
}

void Workers::update(bool wait) {
  errors_.flush();
  std::erase_if(ending_,
                [](const std::unique_ptr<WorkerProcess>& process) { return process->end(); });
  std::vector<WorkerAnswer> answers;
  const auto advanceAll = [this, &answers] {
    // An answer is handed out only below, so no worker comes or goes meanwhile.
    for (Worker* worker : workers_) worker->advance(answers);
  };
  advanceAll();
  while (wait && std::ranges::any_of(workers_, &Worker::busy)) {
    for (Worker* worker : workers_) worker->waitForAnswer();
    advanceAll();
  }
  errors_.flush();
  for (WorkerAnswer& answer : answers) {
    if (!answer.task.pending()) continue;
    answer.task.cancel();
    answer.onReply(answer.reply);
  }
}

void Workers::endAll() {
  shared_.reset();
  for (Worker* worker : workers_) {
    if (worker->process_) retire(std::move(worker->process_));
    worker->failed_ = true;
  }
  ending_.clear();
}

std::unique_ptr<WorkerProcess> Workers::startProcess(std::optional<std::size_t> memory,
                                                     WorkerKind kind) {
  if (!launch_) {
    std::error_code error;
    const fs::path folder = fs::read_symlink("/proc/self/exe", error).parent_path();
    const std::string fonts = platform_.files.locate(Folder::resources, "fonts").value_or("");
    launch_ = WorkerLaunch{options_.program.value_or(findWorkerProgram(folder).value_or("")), fonts,
                           options_.limits};
  }
  ++started_;
  WorkerLaunch launch = *launch_;
  launch.limits.memory = memory.value_or(launch.limits.memory);
  launch.kind = kind;
  launch.errors = &errors_;
  if (kind != WorkerKind::page) launch.fonts.reset();
  std::unique_ptr<WorkerProcess> process = WorkerProcess::start(launch);
  if (!process) troubled(WorkerTrouble::notStarted);
  return process;
}

void Workers::troubled(WorkerTrouble trouble) {
  backOffUntil_ = platform_.clock.now() + backOff_;
  backOff_ = std::min(backOff_ * 2, worker_limits::longestBackOff);
  if (std::exchange(toldTrouble_, true)) return;
  const std::string& program = launch_->program.native();
  const std::string worker = program.empty() ? "its worker" : "its worker " + program;
  const auto tell = [this](const std::string& text) { errors_.tell("jumblix: " + text); };
  switch (trouble) {
    case WorkerTrouble::none: return;
    case WorkerTrouble::notStarted: return tell("cannot start " + worker);
    case WorkerTrouble::silent: return tell(worker + " did not greet it in time");
    case WorkerTrouble::garbled: return tell(worker + " greeted it with nonsense");
    case WorkerTrouble::otherBuild: return tell(worker + " is of another build");
    case WorkerTrouble::unconfined: return tell(worker + " cannot confine itself");
  }
}

bool Workers::backingOff() const {
  return backOffUntil_ && platform_.clock.now() < *backOffUntil_;
}

void Workers::retire(std::unique_ptr<WorkerProcess> process) {
  if (!process->end()) ending_.push_back(std::move(process));
}

}  // namespace jumblix

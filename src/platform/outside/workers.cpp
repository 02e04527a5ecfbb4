#include "platform/outside/workers.hpp"

#include <algorithm>
#include <cstdio>

#include "platform/files/files.hpp"

namespace jumblix {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view programName = "jumblix-worker";
/// As for the resources: only a program in its build folder looks where the build put it.
constexpr std::string_view buildFolderMark = "CMakeCache.txt";

}  // namespace

std::optional<fs::path> findWorkerProgram(const fs::path& folder) {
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
  return task;
}

void Worker::advance(std::vector<WorkerAnswer>& answers) {
  while (!pending_.empty()) {
    if (!given_) {
      // A job whose owner has gone need not be begun.
      std::erase_if(pending_, [](const Pending& pending) { return !pending.task.pending(); });
      if (pending_.empty()) return;
      if (failed_) return fail(answers);
      if (!process_) process_ = workers_.startProcess(memory_);
      WorkerJob& job = pending_.front().job;
      const Millis deadline = job.deadline.value_or(workers_.limits().deadline);
      if (!process_ || !process_->give(++workers_.jobs_, job, deadline)) {
        fail(answers);
        continue;
      }
      given_ = true;
    }
    std::optional<WorkerReply> reply = process_->answer();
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

// The job under way fails, and with a worker that keeps its state, all that follow.
void Worker::fail(std::vector<WorkerAnswer>& answers) {
  if (process_) workers_.retire(std::move(process_));
  given_ = false;
  failed_ = !restarts_;
  const std::size_t failing = failed_ ? pending_.size() : 1;
  for (std::size_t i = 0; i < failing; ++i) {
    answers.push_back({pending_.front().task, pending_.front().onReply, {}});
    pending_.pop_front();
  }
}

void Worker::waitForAnswer() {
  if (given_ && process_) process_->waitForAnswer();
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

std::unique_ptr<WorkerProcess> Workers::startProcess(std::optional<std::size_t> memory) {
  if (!launch_) {
    std::error_code error;
    const fs::path folder = fs::read_symlink("/proc/self/exe", error).parent_path();
    const std::string fonts = platform_.files.locate(Folder::resources, "fonts").value_or("");
    launch_ = WorkerLaunch{options_.program.value_or(findWorkerProgram(folder).value_or("")), fonts,
                           options_.limits};
  }
  ++started_;
  WorkerLaunch launch = *launch_;
  launch.limits.memory = std::min(launch.limits.memory, memory.value_or(launch.limits.memory));
  std::unique_ptr<WorkerProcess> process = WorkerProcess::start(launch);
  // The game plays on without what the worker would have made, but a packager should know.
  if (!process && !std::exchange(toldLack_, true)) {
    std::fprintf(stderr, "jumblix: cannot start its worker%s%s\n",
                 launch_->program.empty() ? "" : " ", launch_->program.c_str());
  }
  return process;
}

void Workers::retire(std::unique_ptr<WorkerProcess> process) {
  if (!process->end()) ending_.push_back(std::move(process));
}

}  // namespace jumblix

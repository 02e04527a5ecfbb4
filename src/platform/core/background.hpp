#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "platform/core/callback.hpp"

namespace jumblix {

/// Work that could hold a frame, such as decoding what came from outside, done on a thread of its
/// own one job at a time, in the order in which the jobs were given. A job must share nothing with
/// the game's thread but what it was given and what it gives back.
class Background {
public:
  /// What the game's thread and the worker share of one job.
  class Job {
  public:
    virtual ~Job() = default;
    bool done() const { return finished_.load(std::memory_order_acquire); }
    /// Its result is not wanted, so it need not be begun.
    void abandon() { abandoned_ = true; }

  private:
    friend class Background;
    std::function<void()> work_;
    std::atomic<bool> finished_ = false;
    std::atomic<bool> abandoned_ = false;
  };

  /// Its result may be read on the game's thread once it is done; it is empty if it was abandoned
  /// before it began.
  template <class Result>
  struct Outcome : Job {
    std::optional<Result> result;
  };

  Background();
  ~Background();
  Background(const Background&) = delete;
  Background& operator=(const Background&) = delete;

  /// For a caller that looks for the result itself.
  template <class Result>
  std::shared_ptr<Outcome<Result>> start(std::function<Result()> work);
  /// The answer comes at the start of a frame, never inside a call, and not once the callback's
  /// owner is gone. A job whose owner goes before it begins is never begun.
  template <class Result>
  Task run(std::function<Result()> work, const Callback<void(Result)>& onDone);

  /// Hands out the answers of the jobs that are done; with `wait`, first waits for every job that
  /// `run` was given.
  void update(bool wait);
  /// Until that job is done.
  void wait(const Job& job);

private:
  struct Answer {
    Task task;
    std::shared_ptr<Job> job;
    std::function<void()> deliver;
  };

  void enqueue(std::shared_ptr<Job> job);
  void work();

  std::vector<Answer> answers_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::shared_ptr<Job>> queue_;
  bool stopping_ = false;
  std::thread thread_;  // Started by the first job: most runs never need it.
};

template <class Result>
std::shared_ptr<Background::Outcome<Result>> Background::start(std::function<Result()> work) {
  auto job = std::make_shared<Outcome<Result>>();
  // The queue holds the job while it runs, so the worker may refer to it.
  job->work_ = [outcome = job.get(), work = std::move(work)] { outcome->result = work(); };
  enqueue(job);
  return job;
}

template <class Result>
Task Background::run(std::function<Result()> work, const Callback<void(Result)>& onDone) {
  auto job = start(std::move(work));
  Task task(onDone.owner());
  answers_.push_back({task, job, [job, onDone] {
                        if (job->result) onDone(std::move(*job->result));
                      }});
  return task;
}

}  // namespace jumblix

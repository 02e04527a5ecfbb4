/*
 * Runs jobs one by one on a worker thread and delivers their answers on the thread that calls
 * update(). The mutex guards the queue and the stop flag, and one condition variable tells of new
 * jobs, finished jobs and the stop.
 */
#include "platform/core/background.hpp"

#include <algorithm>

namespace jumblix {

Background::Background() = default;

// Queued jobs are skipped, but one that is already running is waited for.
Background::~Background() {
  {
    const std::scoped_lock lock(mutex_);
    stopping_ = true;
    for (const auto& job : queue_) job->abandon();
  }
  changed_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void Background::update(bool wait) {
  std::erase_if(answers_, [](const Answer& answer) {
    if (answer.task.pending()) return false;
    answer.job->abandon();
    return true;
  });
  if (wait) {
    for (const Answer& answer : answers_) this->wait(*answer.job);
  }

  // Set aside first, because an answer may give new jobs.
  std::vector<Answer> done;
  std::erase_if(answers_, [&done](Answer& answer) {
    if (!answer.job->done()) return false;
    done.push_back(std::move(answer));
    return true;
  });
  for (const Answer& answer : done) {
    // An answer delivered earlier in this loop may have cancelled this one.
    if (!answer.task.pending()) continue;
    answer.task.cancel();
    answer.deliver();
  }
}

void Background::wait(const Job& job) {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&job] { return job.done(); });
}

void Background::enqueue(std::shared_ptr<Job> job) {
  {
    const std::scoped_lock lock(mutex_);
    queue_.push_back(std::move(job));
    if (!thread_.joinable()) thread_ = std::thread([this] { work(); });
  }
  changed_.notify_all();
}

void Background::work() {
  std::unique_lock lock(mutex_);
  while (true) {
    changed_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    // Woken with nothing queued means stopping, so the queue is emptied before the thread ends.
    if (queue_.empty()) return;
    const std::shared_ptr<Job> job = std::move(queue_.front());
    queue_.pop_front();
    lock.unlock();
    if (!job->abandoned_) job->work_();
    job->work_ = nullptr;  // What it captured goes with it.
    lock.lock();
    // Set under the lock, so wait() cannot miss the signal between its test and its sleep.
    job->finished_.store(true, std::memory_order_release);
    changed_.notify_all();
  }
}

}  // namespace jumblix

/*
 * Hands encoded pictures to one worker thread and gives the caller a shared job to watch. The
 * mutex guards the queue and the stop flag, while the decode itself runs unlocked. One condition
 * variable announces new work, finished jobs and the stop alike, so each change wakes all who wait
 * and each checks its own condition.
 */
#include "platform/net/picture_decoder.hpp"

#include <optional>

#include "platform/render/image_file.hpp"

namespace jumblix {
namespace {

/// A few hundred kilobytes of file can hold a gigabyte of pixels, so its header is read first.
std::shared_ptr<const Bitmap> decodeUpTo(std::string_view bytes, double maxPixels) {
  const std::optional<Size> size = decodeImageSize(bytes);
  if (!size || size->width * size->height > maxPixels) return nullptr;
  std::optional<Bitmap> bitmap = decodeImage(bytes);
  return bitmap ? std::make_shared<const Bitmap>(std::move(*bitmap)) : nullptr;
}

}  // namespace

PictureDecoder::PictureDecoder() : thread_([this] { run(); }) {}

// Waits for a decode that has begun, but jobs still queued are dropped and never become done.
PictureDecoder::~PictureDecoder() {
  {
    const std::scoped_lock lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

std::shared_ptr<PictureJob> PictureDecoder::decode(std::string bytes, double maxPixels) {
  auto job = std::make_shared<PictureJob>();
  job->bytes = std::move(bytes);
  job->maxPixels = maxPixels;
  {
    const std::scoped_lock lock(mutex_);
    queue_.push_back(job);
  }
  changed_.notify_all();
  return job;
}

void PictureDecoder::wait(const PictureJob& job) {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&job] { return job.done(); });
}

void PictureDecoder::run() {
  std::unique_lock lock(mutex_);
  while (true) {
    changed_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (stopping_) return;
    const std::shared_ptr<PictureJob> job = std::move(queue_.front());
    queue_.pop_front();
    // Unlocked while decoding, so that a new job can be queued meanwhile without waiting for this
    // one.
    lock.unlock();
    // An abandoned job still goes on to be marked finished, with a null picture, so a waiter on it
    // wakes.
    if (!job->abandoned) job->picture = decodeUpTo(job->bytes, job->maxPixels);
    lock.lock();
    // Set under the lock, or a waiter could check, miss the change and then sleep through the
    // notification. The release pairs with the acquire in `done`, which makes the picture visible
    // to whoever sees the flag.
    job->finished.store(true, std::memory_order_release);
    changed_.notify_all();
  }
}

}  // namespace jumblix

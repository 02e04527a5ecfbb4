#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/render/bitmap.hpp"

namespace jumblix {

/// What one decode is given and gives. Only the game's thread looks at its result, and only once it
/// is done.
struct PictureJob {
  std::string bytes;  ///< Still there when it is done.
  double maxPixels = 0;
  std::shared_ptr<const Bitmap> picture;  ///< Null when it was none, or too large.

  bool done() const { return finished.load(std::memory_order_acquire); }

  std::atomic<bool> finished = false;
  std::atomic<bool> abandoned = false;  ///< Its result is not wanted, so it need not be begun.
};

/// Decodes pictures that came from outside on a thread of its own, one at a time in the order they
/// were given, so that no frame waits for one. A decode costs at most its pixels and the scans that
/// the decoder allows.
class PictureDecoder {
public:
  PictureDecoder();
  ~PictureDecoder();
  PictureDecoder(const PictureDecoder&) = delete;
  PictureDecoder& operator=(const PictureDecoder&) = delete;

  std::shared_ptr<PictureJob> decode(std::string bytes, double maxPixels);
  /// Until that job is done.
  void wait(const PictureJob& job);

private:
  void run();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::shared_ptr<PictureJob>> queue_;
  bool stopping_ = false;
  std::thread thread_;  // Last, so that it starts once the rest is there.
};

}  // namespace jumblix

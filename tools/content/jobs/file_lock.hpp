#pragma once

#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace jumblix::content {

/// Waits until no other thread or process holds the lock. It dies with its process.
class FileLock {
public:
  explicit FileLock(const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    descriptor_ = open(file.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0666);
    if (descriptor_ < 0) throw std::system_error(errno, std::generic_category(), file.string());
    while (flock(descriptor_, LOCK_EX) != 0 && errno == EINTR) continue;
  }
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  ~FileLock() { close(descriptor_); }

private:
  int descriptor_;
};

}  // namespace jumblix::content

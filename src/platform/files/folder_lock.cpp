#include "platform/files/folder_lock.hpp"

#include <cerrno>
#include <filesystem>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

namespace jumblix {

FolderLock::FolderLock(const std::string& folder) {
  if (folder.empty()) return;
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);

  // Not inherited by the programs that the game starts, which would hold it after the game.
  const std::string path = folder + "/jumblix.lock";
  constexpr int flags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
  fd_ = open(path.c_str(), O_RDWR | O_CREAT | flags, 0644);
  if (fd_ < 0) fd_ = open(path.c_str(), O_RDONLY | flags);
  if (fd_ < 0 || flock(fd_, LOCK_EX | LOCK_NB) == 0) return;

  const int error = errno;
  close(fd_);
  fd_ = -1;
  if (error == EWOULDBLOCK) {
    throw InUse(fmt::format("{} is in use by another copy of the game", folder));
  }
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) close(fd_);
}

}  // namespace jumblix

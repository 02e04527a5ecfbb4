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

  // The folder itself, not a file in it: a file can be taken away or replaced by a link while the
  // game runs, and the next copy would lock what stands there then. A folder that holds saves
  // cannot be removed, and it takes the lock read-only too. Not inherited by the programs that
  // the game starts, which would hold it after the game.
  fd_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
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

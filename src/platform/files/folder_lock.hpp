#pragma once

#include <stdexcept>
#include <string>

namespace jumblix {

/// Keeps other copies of the game off a documents folder while it lives, since each would write
/// over what the other saved. The system lets go when the process ends, however it ends.
class FolderLock {
public:
  struct InUse : std::runtime_error {
    using std::runtime_error::runtime_error;
  };

  /// Throws InUse when another process holds the folder. A folder that cannot be locked stays
  /// unlocked; no folder at all is nothing to lock.
  explicit FolderLock(const std::string& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

private:
  int fd_ = -1;
};

}  // namespace jumblix

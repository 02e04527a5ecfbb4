#include "platform/files/disk.hpp"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/journal.hpp"

namespace jumblix {
namespace {

namespace fs = std::filesystem;

std::string_view kindOf(mode_t mode) {
  if (S_ISREG(mode)) return "file";
  if (S_ISDIR(mode)) return "folder";
  if (S_ISLNK(mode)) return "link";
  if (S_ISFIFO(mode)) return "pipe";
  return "special file";
}

}  // namespace

void removeLeftover(const std::string& path, Journal& journal) {
  struct stat found {};
  if (lstat(path.c_str(), &found) != 0) return;
  std::error_code ignored;
  fs::remove_all(path, ignored);  // Links inside a folder go too, and what they name stays.
  journal.log(fmt::format("removed a leftover {} at {}", kindOf(found.st_mode),
                          fs::path(path).filename().string()));
}

Descriptor::Descriptor(const std::string& path, int flags)
    : fd_(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}

Descriptor::~Descriptor() {
  if (*this) close(fd_);
}

bool Descriptor::isPlainFile() const {
  struct stat found {};
  return fstat(fd_, &found) == 0 && S_ISREG(found.st_mode);
}

std::optional<std::string> readPlainFile(const std::string& path, std::size_t limit) {
  const Descriptor file(path, O_RDONLY | O_NONBLOCK | O_NOFOLLOW);
  if (!file || !file.isPlainFile()) return std::nullopt;
  return file.readAtMost(limit);
}

bool Descriptor::sync() const {
  return fsync(fd_) == 0;
}

bool Descriptor::writeAll(std::string_view bytes) const {
  while (!bytes.empty()) {
    const ssize_t written = write(fd_, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(written);
  }
  return true;
}

std::optional<std::string> Descriptor::readAtMost(std::size_t limit) const {
  struct stat found {};
  if (fstat(fd_, &found) == 0 && static_cast<std::uintmax_t>(found.st_size) > limit) return {};

  std::string bytes;
  std::array<char, 16384> block{};
  while (bytes.size() <= limit) {
    const ssize_t count = read(fd_, block.data(), std::min(block.size(), limit + 1 - bytes.size()));
    if (count == 0) return bytes;
    if (count < 0 && errno != EINTR) return std::nullopt;
    if (count > 0) bytes.append(block.data(), count);
  }
  return std::nullopt;
}

bool writeAside(const std::string& target, std::string_view bytes, Journal& journal) {
  // An earlier stop leaves a file there; anything else was put there by someone. Opening a pipe
  // would wait for a reader, and a link or folder would take the save elsewhere or refuse it.
  const std::string aside = target + ".new";
  removeLeftover(aside, journal);
  {
    // Exclusive, so that nothing that appeared meanwhile is followed or opened.
    const Descriptor file(aside, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
    if (!file || !file.writeAll(bytes) || !file.sync() ||
        std::rename(aside.c_str(), target.c_str()) != 0) {
      unlink(aside.c_str());
      return false;
    }
  }
  if (const Descriptor parent(fs::path(target).parent_path(), O_RDONLY); parent) parent.sync();
  return true;
}

}  // namespace jumblix

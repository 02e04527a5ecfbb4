#include "platform/files/files.hpp"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

#include "platform/core/journal.hpp"
#include "platform/files/resource_folder.hpp"

namespace jumblix {
namespace {

namespace fs = std::filesystem;

class Descriptor {
public:
  Descriptor(const std::string& path, int flags)
      : fd_(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
  ~Descriptor() {
    if (*this) close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  explicit operator bool() const { return fd_ >= 0; }
  bool sync() const { return fsync(fd_) == 0; }

  bool writeAll(std::string_view bytes) const {
    while (!bytes.empty()) {
      const ssize_t written = write(fd_, bytes.data(), bytes.size());
      if (written < 0 && errno != EINTR) return false;
      if (written > 0) bytes.remove_prefix(written);
    }
    return true;
  }

  std::optional<std::string> readAll() const {
    std::string bytes;
    std::array<char, 16384> block{};
    while (const ssize_t count = read(fd_, block.data(), block.size())) {
      if (count < 0 && errno != EINTR) return std::nullopt;
      if (count > 0) bytes.append(block.data(), count);
    }
    return bytes;
  }

private:
  int fd_;
};

bool staysInside(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.find('\0') != std::string_view::npos)
    return false;
  return std::ranges::none_of(fs::path(path), [](const fs::path& part) { return part == ".."; });
}

bool writeAndSync(const std::string& path, std::string_view bytes) {
  const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
  return file && file.writeAll(bytes) && file.sync();
}

fs::path dataHome() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg == '/') return xdg;
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : ".") / ".local/share";
}

}  // namespace

Folders Folders::standard() {
  return {.resources = findResources(ResourceSearch::ofThisProgram()).path,
          .documents = dataHome() / "jumblix"};
}

TemporaryFolder::TemporaryFolder() {
  std::error_code error;
  std::string pattern = fs::temp_directory_path(error) / "jumblix-XXXXXX";
  if (!error && mkdtemp(pattern.data())) path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  if (!path_.empty()) fs::remove_all(path_, ignored);
}

Files::Files(Folders folders, Journal& journal) : folders_(std::move(folders)), journal_(journal) {
  std::error_code ignored;  // Without the folder, saving fails and the game goes on.
  fs::create_directories(folders_.documents, ignored);
}

std::optional<std::string> Files::locate(Folder folder, std::string_view path) const {
  const std::string& base = folder == Folder::resources   ? folders_.resources
                            : folder == Folder::documents ? folders_.documents
                                                          : temporary_.path();
  if (base.empty() || !staysInside(path)) return std::nullopt;
  return base + '/' + std::string(path);
}

bool Files::exists(Folder folder, std::string_view path) const {
  std::error_code ignored;
  const auto located = locate(folder, path);
  return located && fs::is_regular_file(*located, ignored);
}

std::optional<std::string> Files::read(Folder folder, std::string_view path) const {
  std::optional<std::string> bytes;
  if (exists(folder, path)) {
    if (const Descriptor file(*locate(folder, path), O_RDONLY); file) bytes = file.readAll();
  }
  if (!bytes && folder == Folder::resources) journal_.missing(path);
  return bytes;
}

bool Files::write(Folder folder, std::string_view path, std::string_view bytes) {
  const auto target = locate(folder, path);
  if (!target || folder == Folder::resources) return false;

  const std::string aside = *target + ".new";
  if (!writeAndSync(aside, bytes) || std::rename(aside.c_str(), target->c_str()) != 0) {
    unlink(aside.c_str());
    return false;
  }
  if (const Descriptor parent(fs::path(*target).parent_path(), O_RDONLY); parent) parent.sync();
  if (folder == Folder::documents) journal_.record(Journal::Type::save, path);
  return true;
}

bool Files::remove(Folder folder, std::string_view path) {
  const auto target = locate(folder, path);
  return target && folder != Folder::resources && unlink(target->c_str()) == 0;
}

}  // namespace jumblix

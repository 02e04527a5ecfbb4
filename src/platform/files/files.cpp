#include "platform/files/files.hpp"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include <fcntl.h>

#include "platform/core/journal.hpp"
#include "platform/files/disk.hpp"
#include "platform/files/resource_folder.hpp"

namespace jumblix {
namespace {

namespace fs = std::filesystem;

bool staysInside(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.find('\0') != std::string_view::npos)
    return false;
  return std::ranges::none_of(fs::path(path), [](const fs::path& part) { return part == ".."; });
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

/// Without the folder, saving fails and the game goes on.
const std::string& Files::madeFolder(const std::string& path) {
  std::error_code ignored;
  if (!path.empty()) fs::create_directories(path, ignored);
  return path;
}

Files::Files(Folders folders, Journal& journal)
    : folders_(std::move(folders)),
      journal_(journal),
      saves_(madeFolder(folders_.documents), journal) {}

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
  if (const std::string* waiting = folder == Folder::documents ? saves_.waiting(path) : nullptr) {
    return *waiting;
  }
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
  return folder == Folder::documents ? saves_.write(path, bytes)
                                     : writeAside(*target, bytes, journal_);
}

}  // namespace jumblix

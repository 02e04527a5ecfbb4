/*
 * Turns a folder and a relative path into a file name, and reads and writes there. locate() is the
 * gate: it refuses a path that would leave its folder, or a folder that could not be had, and the
 * other methods build on its answer. Documents are written through saves_, and a save still
 * waiting there is read in preference to the disk. Resources are never written, and one that
 * cannot be read is reported by lacks().
 */
#include "platform/files/files.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include "platform/core/journal.hpp"
#include "platform/files/disk.hpp"
#include "platform/files/resource_folder.hpp"

namespace jumblix {
namespace {

namespace fs = std::filesystem;

// Judges the text alone, part by part: "a/../b" is refused although it would end up inside, while
// "a..b" passes. A zero byte would end the name early in a system call, which would then open
// another file than the one named.
bool staysInside(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.find('\0') != std::string_view::npos)
    return false;
  return std::ranges::none_of(fs::path(path), [](const fs::path& part) { return part == ".."; });
}

bool isAbsolute(const char* path) {
  return path && *path == '/';
}

std::optional<fs::path> homeFolder() {
  if (const char* home = std::getenv("HOME"); isAbsolute(home)) return home;
  constexpr std::size_t largestEntry = 1 << 20;
  std::vector<char> buffer(1024);
  passwd entry{};
  passwd* found = nullptr;
  // ERANGE means that the entry did not fit. The buffer doubles from 1024 bytes up to a megabyte,
  // and after that the search gives up with `found` still null.
  while (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE &&
         buffer.size() < largestEntry) {
    buffer.resize(buffer.size() * 2);
  }
  // pw_dir points into the buffer, so it is copied into the returned path before the buffer goes.
  if (found && isAbsolute(found->pw_dir)) return found->pw_dir;
  return std::nullopt;
}

/// A relative XDG_DATA_HOME is no data home at all.
std::optional<fs::path> dataHome() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); isAbsolute(xdg)) return xdg;
  const auto home = homeFolder();
  return home ? std::optional(*home / ".local/share") : std::nullopt;
}

}  // namespace

Folders Folders::standard() {
  const auto data = dataHome();
  // Without a data home the name stays empty, which locate() refuses, so documents are neither
  // read nor written.
  return {.resources = findResources(ResourceSearch::ofThisProgram()).path,
          .documents = data ? *data / "jumblix" : ""};
}

TemporaryFolder::TemporaryFolder() {
  std::error_code error;
  std::string pattern = fs::temp_directory_path(error) / "jumblix-XXXXXX";
  // mkdtemp() writes the final name over the X's in place. On failure path_ stays empty, and the
  // destructor then removes nothing.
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

// The folder is made while saves_ is being initialised, so it is there before saves_ starts.
// folders_ must be declared ahead of saves_, whose arguments read it.
Files::Files(Folders folders, Journal& journal)
    : folders_(std::move(folders)),
      journal_(journal),
      saves_(madeFolder(folders_.documents), folders_.saves, journal) {}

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
    // exists() has just succeeded, so locate() has a value here.
    if (const Descriptor file(*locate(folder, path), O_RDONLY); file) {
      // A document above the limit gives nothing at all, not its first part.
      bytes = folder == Folder::documents ? file.readAtMost(maxSaveBytes) : file.readAll();
    }
  }
  if (!bytes && folder == Folder::resources) lacks(path);
  return bytes;
}

void Files::lacks(std::string_view resource) const {
  journal_.missing(resource);
  // The journal hears of every failure, the terminal only of the first for each name.
  if (!lacking_.emplace(resource).second) return;
  // The server's catalogue may name a resource, so no control character reaches the terminal.
  std::string shown(resource);
  std::ranges::replace_if(
      shown, [](unsigned char c) { return c < ' ' || c == 0x7F; }, '?');
  std::fprintf(stderr, "jumblix: the resources lack a usable %s\n", shown.c_str());
}

bool Files::write(Folder folder, std::string_view path, std::string_view bytes) {
  const auto target = locate(folder, path);
  if (!target || folder == Folder::resources) return false;
  return folder == Folder::documents ? saves_.write(path, bytes)
                                     : writeAside(*target, bytes, journal_);
}

}  // namespace jumblix

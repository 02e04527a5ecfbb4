/*
 * Runs a job in a working folder, moves its finished results into the store under the job's
 * fingerprint, and links them from there into a resource folder. provide comes before install,
 * which reads the entry that provide leaves.
 */
#include "content/jobs/store.hpp"

#include <stdexcept>

#include "content/files.hpp"
#include "content/jobs/file_lock.hpp"

namespace jumblix::content {
namespace {

namespace fs = std::filesystem;

/// A job's working folder, which is gone afterwards however the job ends.
class Workshop final : public Output {
public:
  explicit Workshop(fs::path folder) : folder_(std::move(folder)) {
    // A process that was killed may have left this folder behind.
    fs::remove_all(folder_);
    fs::create_directories(results());
  }
  ~Workshop() {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }

  fs::path results() const { return folder_ / "results"; }

  void write(const std::string& path, std::string bytes) override {
    const fs::path relative = fs::path(path).lexically_normal();
    // Once normalised, a/../b is b and passes, while a/../../b is ../b and is refused.
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") {
      throw std::runtime_error(path + " lies outside the resource folder");
    }
    if (fs::exists(results() / relative)) throw std::runtime_error(path + " is written twice");
    writeFile(results() / relative, bytes);
  }

  std::string scratchFile(const std::string& name) override {
    return folder_ / ("scratch-" + name);
  }

private:
  fs::path folder_;
};

// Nobody writes into a resource in place, so the store and all checkouts can share one file.
void linkOrCopy(const fs::path& from, const fs::path& to) {
  fs::create_directories(to.parent_path());
  // An existing target would make both the link and the copy fail.
  fs::remove(to);
  std::error_code cannotLink;
  fs::create_hard_link(from, to, cannotLink);
  if (cannotLink) fs::copy_file(from, to);
}

}  // namespace

bool Store::provide(const PlannedJob& planned) const {
  const fs::path entry = folder_ / planned.fingerprint;
  if (fs::exists(entry)) return false;
  // Three hexadecimal digits give at most 4096 lock files; jobs that share them wait for each
  // other.
  const FileLock lock(folder_ / "locks" / planned.fingerprint.substr(0, 3));
  // Another build may have made the entry while this one waited for the lock.
  if (fs::exists(entry)) return false;
  Workshop workshop(entry.string() + ".work");
  planned.job.run(workshop);
  // The working folder lies beside the entry, so the results appear under their final name in one
  // step. If the job throws, this is not reached and no entry is left.
  fs::rename(workshop.results(), entry);
  return true;
}

std::vector<std::string> Store::install(const PlannedJob& planned,
                                        const fs::path& resourceFolder) const {
  const fs::path entry = folder_ / planned.fingerprint;
  std::vector<std::string> paths;
  for (const fs::directory_entry& file : fs::recursive_directory_iterator(entry)) {
    if (!file.is_regular_file()) continue;
    paths.push_back(file.path().lexically_relative(entry));
    linkOrCopy(file.path(), resourceFolder / paths.back());
  }
  return paths;
}

}  // namespace jumblix::content

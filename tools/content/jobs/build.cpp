/*
 * Brings the resource folder up to date with the planned jobs. consider() compares each job with
 * the ledger of the last run, runDueJobs() makes or fetches the outdated ones on several threads,
 * and files that no job claims any longer are then removed. before_ is the ledger as loaded and
 * after_ the one being built; the latter is saved, and the stamp written, only once the files are
 * in place. build() holds a lock for the whole run.
 */
#include "content/jobs/build.hpp"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <set>
#include <thread>

#include <fmt/core.h>

#include "content/files.hpp"
#include "content/jobs/file_lock.hpp"
#include "content/jobs/ledger.hpp"
#include "content/jobs/store.hpp"
#include "platform/files/resource_folder.hpp"

namespace jumblix::content {
namespace {

namespace fs = std::filesystem;

class Builder {
public:
  Builder(const BuildOptions& options, const fs::path& stateFolder)
      : options_(options),
        ledgerFile_(stateFolder / "ledger.json"),
        ownStore_(stateFolder / "store"),
        store_(options.cacheFolder.empty() ? ownStore_ : options.cacheFolder),
        before_(loadLedger(ledgerFile_)) {}

  BuildReport run(const std::vector<PlannedJob>& jobs) && {
    for (const PlannedJob& planned : jobs) consider(planned);
    // Should this run be interrupted, the next one must not trust what it was replacing, and
    // neither must the game.
    if (!due_.empty()) {
      fs::remove(stampFile());
      saveLedger(ledgerFile_, withOutdatedDistrusted());
    }
    runDueJobs();
    removeLeftovers(claimedFiles());
    if (after_ != before_) saveLedger(ledgerFile_, after_);
    stamp();
    fs::remove_all(ownStore_);
    std::ranges::sort(report_.errors);
    return std::move(report_);
  }

private:
  void consider(const PlannedJob& planned) {
    const std::string& name = planned.job.name;
    LedgerEntry& entry = after_[name];
    // The old entry is carried over even if the job is outdated, so that its files stay claimed
    // and are not removed when the job is left out or fails.
    if (const auto known = before_.find(name); known != before_.end()) entry = known->second;
    const auto exists = [&](const auto& file) {
      return fs::exists(options_.resourceFolder / file);
    };
    const auto selects = [&](const std::string& prefix) { return name.starts_with(prefix); };
    if (entry.fingerprint == planned.fingerprint && std::ranges::all_of(entry.files, exists)) {
      ++report_.current;
    } else if (options_.only.empty() || std::ranges::any_of(options_.only, selects)) {
      // Stays empty if the job fails, which makes it due again in the next run.
      entry.fingerprint.clear();
      due_.push_back(&planned);
    } else {
      leftOut_ = true;
    }
  }

  fs::path stampFile() const { return options_.resourceFolder / resourceStampName; }

  void stamp() {
    const bool complete = !leftOut_ && report_.errors.empty();
    if (!complete || options_.stamp.empty()) {
      fs::remove(stampFile());
    } else if (!fs::exists(stampFile()) || readFile(stampFile()) != options_.stamp) {
      writeFile(stampFile(), options_.stamp);
    }
  }

  Ledger withOutdatedDistrusted() {
    // Changes before_ itself, so that it matches what is on disk when run() compares the ledgers:
    // a job that fails leaves its two entries alike, and one that succeeds makes them differ.
    for (const PlannedJob* planned : due_) before_[planned->job.name].fingerprint.clear();
    return before_;
  }

  void runDueJobs() {
    // Each job goes to the one worker that draws its number. Declared before the workers, whose
    // destructors wait for them to finish, so it outlives their use of it.
    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> workers;
    while (std::ssize(workers) < std::min<std::ptrdiff_t>(options_.threads, std::ssize(due_))) {
      workers.emplace_back([&] {
        for (std::size_t i = next++; i < due_.size(); i = next++) runJob(*due_[i]);
      });
    }
  }

  void runJob(const PlannedJob& planned) {
    const std::string& name = planned.job.name;
    try {
      // Outside the lock, so that jobs can run side by side; installing and counting take turns.
      const bool ran = store_.provide(planned);
      const std::scoped_lock lock(mutex_);
      after_[name] = {planned.fingerprint, store_.install(planned, options_.resourceFolder)};
      ++(ran ? report_.made : report_.fetched);
      if (ran && options_.showProgress) {
        fmt::print("[{}/{}] {}\n", report_.made + report_.fetched, due_.size(), name);
        std::fflush(stdout);
      }
    } catch (const std::exception& error) {
      // An exception that left the thread would end the program. Noted here, it costs only this
      // job, and the others go on.
      const std::scoped_lock lock(mutex_);
      report_.errors.push_back(name + ": " + error.what());
    }
  }

  std::set<std::string> claimedFiles() {
    std::map<std::string, std::string> owners;
    std::set<std::string> files;
    for (auto& [name, entry] : after_) {
      files.insert(entry.files.begin(), entry.files.end());
      // An entry without a fingerprint keeps its files from being removed but does not contend for
      // them.
      if (entry.fingerprint.empty()) continue;
      for (const std::string& file : entry.files) {
        const auto [owner, isFirst] = owners.emplace(file, name);
        if (isFirst) continue;
        report_.errors.push_back(fmt::format("{} and {} both make {}", owner->second, name, file));
        // Neither maker of a shared file can be trusted to have its own version in place, so both
        // become due again.
        entry.fingerprint.clear();
        after_[owner->second].fingerprint.clear();
      }
    }
    return files;
  }

  void removeLeftovers(const std::set<std::string>& claimed) {
    for (const auto& [name, entry] : before_) {
      for (const std::string& file : entry.files) {
        // Removing a file that is already gone returns false and is not counted.
        if (!claimed.contains(file) && fs::remove(options_.resourceFolder / file))
          ++report_.removed;
      }
    }
  }

  const BuildOptions& options_;
  fs::path ledgerFile_;
  fs::path ownStore_;  ///< stands in for the cache, during one run
  Store store_;
  Ledger before_;
  Ledger after_;
  std::vector<const PlannedJob*> due_;
  bool leftOut_ = false;  ///< an outdated job that this run was not asked to make
  std::mutex mutex_;      ///< guards after_, report_ and the resource folder while jobs run
  BuildReport report_;
};

}  // namespace

BuildReport build(const std::vector<PlannedJob>& jobs, const BuildOptions& options) {
  // Beside the resource folder, not in it: "art" gives "art.state".
  const fs::path stateFolder = options.resourceFolder.string() + ".state";
  const FileLock lock(stateFolder / "lock");
  return Builder(options, stateFolder).run(jobs);
}

}  // namespace jumblix::content

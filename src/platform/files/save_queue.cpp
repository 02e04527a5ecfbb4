/*
 * Lands the saves of one folder by way of a map of waiting names. A write puts its bytes in that
 * map and tries all that waits there. A group is gathered in a separate map first, then moved over
 * and noted in a commit file before its single files are written. `together_` sends attempts
 * through that commit file, and is cleared only once the file is gone. The constructor loads a
 * leftover commit file into the same map, so that recovery lands saves as any retry does.
 */
#include "platform/files/save_queue.hpp"

#include <cerrno>

#include <fcntl.h>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "platform/core/journal.hpp"
#include "platform/files/disk.hpp"
#include "platform/files/files.hpp"
#include "platform/files/json.hpp"

namespace jumblix {
namespace {

/// Each name that it holds to the bytes of that file.
constexpr std::string_view commitName = "unfinishedSaves.json";

}  // namespace

SaveQueue::SaveQueue(std::string folder, const std::vector<std::string>& saveNames,
                     Journal& journal)
    : folder_(std::move(folder)), journal_(journal) {
  if (!folder_.empty()) recover(saveNames);
}

bool SaveQueue::write(std::string_view name, std::string_view bytes) {
  if (gathered_) {
    (*gathered_)[std::string(name)] = bytes;
    return true;
  }
  // Only the bytes are replaced. `reported` stays as it was, so a save that keeps failing is
  // logged once until it lands and its entry goes.
  waiting_[std::string(name)].bytes = bytes;
  retry();
  return !waiting_.contains(name);
}

void SaveQueue::together(const std::function<void()>& change) {
  if (gathered_) return change();
  gathered_.emplace();
  try {
    change();
  } catch (...) {
    // Drops the whole group before any of it has reached the waiting map, and lets later writes
    // land by themselves again.
    gathered_.reset();
    throw;
  }
  Gathered gathered = *std::exchange(gathered_, std::nullopt);
  // One save needs no commit file, but an earlier group keeps its claim: while A and B of a group
  // still wait, a lone C joins them in the next commit.
  together_ |= gathered.size() > 1;
  for (auto& [name, bytes] : gathered) waiting_[name].bytes = std::move(bytes);
  retry();
}

void SaveQueue::retry() {
  together_ ? landTogether() : landEach();
  for (auto& [name, waiting] : waiting_) {
    if (!std::exchange(waiting.reported, true)) {
      journal_.log(fmt::format("could not save {}; it is kept and tried again", name));
    }
  }
}

const std::string* SaveQueue::waiting(std::string_view name) const {
  const auto found = waiting_.find(name);
  return found == waiting_.end() ? nullptr : &found->second.bytes;
}

void SaveQueue::recover(const std::vector<std::string>& saveNames) {
  // O_NONBLOCK keeps the open from hanging on a pipe that has no writer, and O_NOFOLLOW refuses a
  // symbolic link.
  const Descriptor file(pathOf(commitName), O_RDONLY | O_NOFOLLOW | O_NONBLOCK);
  if (!file) return;
  // No commit file could ever be renamed onto a folder, and every save would wait behind it.
  if (!file.isPlainFile()) return removeLeftover(pathOf(commitName), journal_);

  // It comes from the disk, so it may write only the game's own saves, each of them once.
  std::vector<std::string> names;
  const auto commit = parseJson(file.readAtMost(maxSaveBytes).value_or(""));
  if (commit && commit->is_object()) {
    for (const std::string& name : saveNames) {
      const auto bytes = commit->find(name);
      if (bytes == commit->end() || !bytes->is_string()) continue;
      waiting_[name].bytes = bytes->get<std::string>();
      names.push_back(name);
    }
  }
  journal_.print(fmt::format("finishing the saves that a stop interrupted: {}",
                             names.empty() ? "none" : fmt::format("{}", fmt::join(names, ", "))));
  // Set even when no name was accepted, since the commit file is still on the disk and
  // `landTogether` is what removes it.
  together_ = true;
  retry();
}

void SaveQueue::landEach() {
  std::erase_if(waiting_,
                [this](const auto& entry) { return land(entry.first, entry.second.bytes); });
}

void SaveQueue::landTogether() {
  if (!waiting_.empty()) {
    Json commit = Json::object();
    for (const auto& [name, waiting] : waiting_) commit[name] = waiting.bytes;
    // The commit must be on the disk before the first single file changes, or a stop between two
    // of them would leave half a group. After a partial failure the next commit holds just the
    // rest, as the others have landed.
    if (stopped() || !writeAside(pathOf(commitName), commit.dump(), journal_)) return;
    landEach();
    if (!waiting_.empty()) return;  // The commit file still holds them.
  }
  if (stopped()) return;
  // A commit file left behind would put its old bytes over newer saves at the next start. So while
  // it cannot be removed, `together_` stays set and later saves replace its content first.
  if (unlink(pathOf(commitName).c_str()) == 0 || errno == ENOENT) together_ = false;
}

bool SaveQueue::land(const std::string& name, std::string_view bytes) {
  if (stopped() || !writeAside(pathOf(name), bytes, journal_)) return false;
  journal_.record(Journal::Type::save, name);
  return true;
}

// Each call that answers false uses up one change. A group of two saves takes four: the commit,
// both files and the removal. With 2 set, the second file is the first that does not land.
bool SaveQueue::stopped() {
  if (!changesBeforeStop_) return false;
  if (*changesBeforeStop_ <= 0) return true;
  --*changesBeforeStop_;
  return false;
}

std::string SaveQueue::pathOf(std::string_view name) const {
  return fmt::format("{}/{}", folder_, name);
}

}  // namespace jumblix

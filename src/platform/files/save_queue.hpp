#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jumblix {

class Journal;

/// The saves to one folder. A save that fails waits, with the newest bytes of its file, and is
/// tried again with every later save and at `retry`. Saves made together are first noted whole
/// in a commit file, so that a start after a stop midway can finish them.
class SaveQueue {
public:
  /// Finishes what a stop left unfinished, as far as it is among `saveNames`.
  SaveQueue(std::string folder, const std::vector<std::string>& saveNames, Journal& journal);

  /// Whether it has landed. Inside `together` it only joins the others.
  bool write(std::string_view name, std::string_view bytes);
  /// The saves that `change` makes land all or none.
  void together(const std::function<void()>& change);
  void retry();
  /// The bytes that wait to be saved under this name, if any.
  const std::string* waiting(std::string_view name) const;

  /// For tests: after this many more writes or removals, none happens, as though the game had
  /// been stopped there.
  void stopAfter(int numChanges) { changesBeforeStop_ = numChanges; }

private:
  struct Waiting {
    std::string bytes;
    bool reported = false;
  };
  using Gathered = std::map<std::string, std::string, std::less<>>;

  void recover(const std::vector<std::string>& saveNames);
  void landEach();
  void landTogether();
  bool land(const std::string& name, std::string_view bytes);
  bool stopped();
  std::string pathOf(std::string_view name) const;

  std::string folder_;
  Journal& journal_;
  std::map<std::string, Waiting, std::less<>> waiting_;
  std::optional<Gathered> gathered_;
  /// What waits must land as one, through the commit file, which may be on the disk already.
  bool together_ = false;
  std::optional<int> changesBeforeStop_;
};

}  // namespace jumblix

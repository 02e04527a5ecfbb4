#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/folder.hpp"
#include "platform/files/save_queue.hpp"

namespace jumblix {

class Journal;

/// Larger than any save that the game writes, so that a save beyond it is damaged: reading it
/// whole could take all the memory there is.
inline constexpr std::size_t maxSaveBytes = 1 << 20;

struct Folders {
  std::string resources;
  /// Empty when there is no folder to save in.
  std::string documents;
  /// The names of the game's own saves in `documents`, the only files that a note of unfinished
  /// saves may write.
  std::vector<std::string> saves;

  /// The resources that belong to this program, and the user's own data folder. That lies under
  /// the home folder, which comes from the user database where the environment has none, and is
  /// left out when neither knows it: a relative one would follow wherever the game was started.
  static Folders standard();
};

/// A private folder that is removed, with all that is in it, when the object goes.
class TemporaryFolder {
public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  /// Empty when none could be made.
  const std::string& path() const { return path_; }

private:
  std::string path_;
};

/// The game's three folders. A path is relative to one of them and can never leave it.
class Files {
public:
  Files(Folders folders, Journal& journal);

  /// For libraries that open files themselves. Nothing for a path that would leave the folder.
  std::optional<std::string> locate(Folder folder, std::string_view path) const;
  bool exists(Folder folder, std::string_view path) const;
  /// A resource that cannot be read also gives a `missing` event. A save that waits is read as
  /// though it had landed, and one on the disk beyond `maxSaveBytes` is not read.
  std::optional<std::string> read(Folder folder, std::string_view path) const;
  /// A resource that is absent or cannot be used, by its path or, for a font, by what it is: a
  /// `missing` event and, the first time, a line on the console. The game plays on without it, so
  /// that line is all that tells a packager what an install has lost.
  void lacks(std::string_view resource) const;
  /// Writes aside, syncs and renames, so that a failure leaves the old file. Never a resource. A
  /// save to the documents that fails waits, and is tried again with the next one and at `retry`.
  bool write(Folder folder, std::string_view path, std::string_view bytes);

  /// The saves that `change` makes land all or none, also when the game is stopped midway: the
  /// next start finishes them.
  void writeTogether(const std::function<void()>& change) { saves_.together(change); }
  /// Tries once more the saves that wait.
  void retry() { saves_.retry(); }
  /// For tests: after this many more changes to the documents, none lands, as though the game
  /// had been stopped there.
  void stopSavingAfter(int numChanges) { saves_.stopAfter(numChanges); }

  Journal& journal() const { return journal_; }

private:
  static const std::string& madeFolder(const std::string& path);

  Folders folders_;
  TemporaryFolder temporary_;
  Journal& journal_;
  mutable std::set<std::string, std::less<>> lacking_;
  SaveQueue saves_;
};

}  // namespace jumblix

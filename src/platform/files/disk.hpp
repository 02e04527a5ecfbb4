#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace jumblix {

class Journal;

/// An open file, closed when it goes.
class Descriptor {
public:
  Descriptor(const std::string& path, int flags);
  ~Descriptor();
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  explicit operator bool() const { return fd_ >= 0; }
  /// Not a pipe, folder or device.
  bool isPlainFile() const;
  bool sync() const;
  bool writeAll(std::string_view bytes) const;
  std::optional<std::string> readAll() const {
    return readAtMost(std::numeric_limits<std::size_t>::max() - 1);
  }
  /// Nothing also when it holds more than `limit` bytes. It reads at most one byte beyond the
  /// limit, so that a file that grows while it is read gets no further than one that is large.
  std::optional<std::string> readAtMost(std::size_t limit) const;

private:
  int fd_;
};

/// A plain file of at most `limit` bytes, never waiting: nothing for a pipe, a device, a link or
/// a larger file.
std::optional<std::string> readPlainFile(const std::string& path, std::size_t limit);

/// Removes whatever stands there, unfollowed and unopened, with a line in the journal.
void removeLeftover(const std::string& path, Journal& journal);

/// Writes beside the target, syncs and renames, so that a failure leaves the old file. Whatever
/// stands at the temporary name goes first, unfollowed and unopened, with a line in the journal.
bool writeAside(const std::string& target, std::string_view bytes, Journal& journal);

}  // namespace jumblix

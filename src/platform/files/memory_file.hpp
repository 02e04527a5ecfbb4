#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace jumblix {

/// Bytes in memory that a decoding library reads as it would a file.
class MemoryFile {
public:
  /// Bytes that it shares.
  explicit MemoryFile(std::shared_ptr<const std::string> bytes)
      : bytes_(*bytes), owner_(std::move(bytes)) {}
  /// Bytes that outlast it.
  explicit MemoryFile(std::string_view bytes) : bytes_(bytes) {}

  std::int64_t size() const { return std::ssize(bytes_); }
  std::int64_t position() const { return position_; }

  /// As lseek does, but never beyond either end.
  std::int64_t seek(std::int64_t offset, int whence) {
    const std::int64_t base = whence == SEEK_CUR ? position_ : whence == SEEK_END ? size() : 0;
    return position_ = base + std::clamp(offset, -base, size() - base);
  }

  /// Answers how many bytes there were.
  std::int64_t read(void* into, std::int64_t count) {
    const auto copied = static_cast<std::int64_t>(bytes_.copy(
        static_cast<char*>(into), static_cast<std::size_t>(std::max<std::int64_t>(count, 0)),
        static_cast<std::size_t>(position_)));
    position_ += copied;
    return copied;
  }

private:
  std::string_view bytes_;
  std::shared_ptr<const std::string> owner_;
  std::int64_t position_ = 0;
};

}  // namespace jumblix

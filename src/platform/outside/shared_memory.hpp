#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace jumblix {

/// Memory that the game and its worker both see. The game makes it at a size of its own choosing
/// and seals that size, so that nothing the worker does to it can take pages from under the game.
class SharedMemory {
public:
  /// Of that many bytes, all 0, which the worker may write; nothing if the system has none.
  static std::optional<SharedMemory> make(std::size_t size);
  /// A copy of those bytes, which from then on nobody may change.
  static std::optional<SharedMemory> holding(std::string_view bytes);
  /// In the worker, of what the game sent: its whole size, writable unless it was sealed.
  static std::optional<SharedMemory> adopt(int descriptor);

  SharedMemory(SharedMemory&& other) noexcept;
  SharedMemory& operator=(SharedMemory&& other) noexcept;
  ~SharedMemory();

  std::size_t size() const { return size_; }
  std::span<std::byte> bytes() { return {data_, size_}; }
  std::span<const std::byte> bytes() const { return {data_, size_}; }
  std::string_view text() const { return {reinterpret_cast<const char*>(data_), size_}; }
  /// Stays this object's; the receiver of a copy must close its own.
  int descriptor() const { return descriptor_; }

private:
  SharedMemory(int descriptor, std::byte* data, std::size_t size)
      : descriptor_(descriptor), data_(data), size_(size) {}
  void release();

  int descriptor_ = -1;
  std::byte* data_ = nullptr;
  std::size_t size_ = 0;
};

}  // namespace jumblix

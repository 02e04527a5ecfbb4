/*
 * Makes, adopts and frees memory backed by a memfd, each object owning one descriptor and one
 * mapping of it. make and holding create a descriptor, size it, seal it and map it; adopt maps one
 * that was received and lets its seals decide whether it is writable. When a later step fails, the
 * descriptor is closed and nothing is returned. A moved-from object holds neither, so releasing it
 * does nothing.
 */
#include "platform/outside/shared_memory.hpp"

#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace jumblix {
namespace {

/// An empty mapping cannot be made, so an empty memory has one byte that nobody reads.
std::size_t mappable(std::size_t size) {
  return std::max<std::size_t>(size, 1);
}

std::byte* map(int descriptor, std::size_t size, bool writable) {
  const int protection = writable ? PROT_READ | PROT_WRITE : PROT_READ;
  // Read-only mappings are private because Linux may refuse a shared one, even for reading, on a
  // memfd sealed against writes.
  void* data =
      mmap(nullptr, mappable(size), protection, writable ? MAP_SHARED : MAP_PRIVATE, descriptor, 0);
  return data == MAP_FAILED ? nullptr : static_cast<std::byte*>(data);
}

}  // namespace

std::optional<SharedMemory> SharedMemory::make(std::size_t size) {
  const int descriptor = memfd_create("jumblix", MFD_CLOEXEC | MFD_ALLOW_SEALING);
  if (descriptor < 0) return std::nullopt;
  std::byte* data = nullptr;
  // Size first, then seals: F_SEAL_GROW would refuse to enlarge the new file from 0 bytes.
  if (ftruncate(descriptor, static_cast<off_t>(mappable(size))) == 0 &&
      fcntl(descriptor, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_SEAL) == 0) {
    data = map(descriptor, size, true);
  }
  if (!data) {
    close(descriptor);
    return std::nullopt;
  }
  return SharedMemory(descriptor, data, size);
}

std::optional<SharedMemory> SharedMemory::holding(std::string_view bytes) {
  const int descriptor = memfd_create("jumblix", MFD_CLOEXEC | MFD_ALLOW_SEALING);
  if (descriptor < 0) return std::nullopt;
  std::byte* data = nullptr;
  if (ftruncate(descriptor, static_cast<off_t>(mappable(bytes.size()))) == 0) {
    if (std::byte* writable = map(descriptor, bytes.size(), true)) {
      std::memcpy(writable, bytes.data(), bytes.size());
      munmap(writable, mappable(bytes.size()));
      // A writable mapping would keep the write seal from taking.
      if (fcntl(descriptor, F_ADD_SEALS,
                F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL) == 0) {
        data = map(descriptor, bytes.size(), false);
      }
    }
  }
  if (!data) {
    close(descriptor);
    return std::nullopt;
  }
  return SharedMemory(descriptor, data, bytes.size());
}

// Takes the descriptor over at once: it is closed on failure too, so the caller must not close it.
std::optional<SharedMemory> SharedMemory::adopt(int descriptor) {
  struct stat status {};
  const int seals = fcntl(descriptor, F_GET_SEALS);
  // Without the shrink seal another holder could truncate the file, and touching a lost page would
  // raise SIGBUS.
  if (fstat(descriptor, &status) != 0 || seals < 0 || !(seals & F_SEAL_SHRINK)) {
    close(descriptor);
    return std::nullopt;
  }
  // This is the file's size, so an empty memory arrives as the one byte that mappable gave it.
  const auto size = static_cast<std::size_t>(status.st_size);
  std::byte* data = map(descriptor, size, !(seals & F_SEAL_WRITE));
  if (!data) {
    close(descriptor);
    return std::nullopt;
  }
  return SharedMemory(descriptor, data, size);
}

SharedMemory::SharedMemory(SharedMemory&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)),
      data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)) {}

SharedMemory& SharedMemory::operator=(SharedMemory&& other) noexcept {
  // On a self-move, release would unmap the very data to be kept.
  if (this != &other) {
    release();
    descriptor_ = std::exchange(other.descriptor_, -1);
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
  }
  return *this;
}

SharedMemory::~SharedMemory() {
  release();
}

void SharedMemory::release() {
  if (data_) munmap(data_, mappable(size_));
  if (descriptor_ >= 0) close(descriptor_);
  data_ = nullptr;
  descriptor_ = -1;
}

}  // namespace jumblix

/*
 * Numbers travel as the eight bytes that they have in memory, with no tags between them, so both
 * ends must share a byte order and call matching methods in the same sequence. Reading eats a view
 * from its front and keeps one flag that stays false after the first failure, so a caller may read
 * a whole struct and check once at the end.
 */
#include "platform/outside/message.hpp"

#include <cmath>
#include <cstring>

namespace jumblix {

MessageWriter& MessageWriter::integer(std::int64_t value) {
  raw(&value, sizeof value);
  return *this;
}

MessageWriter& MessageWriter::number(double value) {
  raw(&value, sizeof value);
  return *this;
}

MessageWriter& MessageWriter::text(std::string_view value) {
  integer(static_cast<std::int64_t>(value.size()));
  raw(value.data(), value.size());
  return *this;
}

void MessageWriter::raw(const void* from, std::size_t count) {
  bytes_.append(static_cast<const char*>(from), count);
}

// A short read consumes nothing, but zeroes the target, so callers never see uninitialised bytes.
bool MessageReader::raw(void* into, std::size_t count) {
  if (!ok_ || bytes_.size() < count) {
    ok_ = false;
    std::memset(into, 0, count);
    return false;
  }
  std::memcpy(into, bytes_.data(), count);
  bytes_.remove_prefix(count);
  return true;
}

std::int64_t MessageReader::integer() {
  std::int64_t value = 0;
  raw(&value, sizeof value);
  return value;
}

// After an earlier failure the value is 0, so bounds of 1 to 9 give 1: the result is `low` even
// then.
std::int64_t MessageReader::integer(std::int64_t low, std::int64_t high) {
  const std::int64_t value = integer();
  if (value >= low && value <= high) return value;
  ok_ = false;
  return low;
}

double MessageReader::number() {
  double value = 0;
  raw(&value, sizeof value);
  if (std::isfinite(value)) return value;
  ok_ = false;
  return 0;
}

// The length is held against `longest` and the bytes left before the string is made, so a false
// length allocates nothing.
std::string MessageReader::text(std::size_t longest) {
  const auto length = static_cast<std::size_t>(integer(0, static_cast<std::int64_t>(longest)));
  if (!ok_ || bytes_.size() < length) {
    ok_ = false;
    return {};
  }
  std::string value(bytes_.substr(0, length));
  bytes_.remove_prefix(length);
  return value;
}

}  // namespace jumblix

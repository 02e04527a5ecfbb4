#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace jumblix {

/// Plain data between the game and its worker: numbers and texts in a row, read back in the same
/// order. What the worker sends has come through outside input, so reading is careful.
class MessageWriter {
public:
  MessageWriter& integer(std::int64_t value);
  MessageWriter& number(double value);
  MessageWriter& text(std::string_view value);
  template <class Enum>
  requires std::is_enum_v<Enum> MessageWriter& choice(Enum value) {
    return integer(static_cast<std::int64_t>(value));
  }

  const std::string& bytes() const { return bytes_; }
  std::string take() { return std::move(bytes_); }

private:
  void raw(const void* from, std::size_t count);

  std::string bytes_;
};

/// Never reads past its end: what is missing reads as 0 or empty, and `ok` turns false for good.
class MessageReader {
public:
  explicit MessageReader(std::string_view bytes) : bytes_(bytes) {}

  std::int64_t integer();
  /// A whole number within those bounds; else `low`, and the message is wrong.
  std::int64_t integer(std::int64_t low, std::int64_t high);
  /// A finite number; else 0, and the message is wrong.
  double number();
  /// At most `longest` bytes; a longer one is wrong.
  std::string text(std::size_t longest);
  template <class Enum>
  requires std::is_enum_v<Enum> Enum choice(Enum last) {
    return static_cast<Enum>(integer(0, static_cast<std::int64_t>(last)));
  }

  bool ok() const { return ok_; }
  /// Those fields, where they were read whole and no further; else nothing.
  template <class Fields>
  std::optional<Fields> whole(Fields fields) const {
    if (!done()) return std::nullopt;
    return fields;
  }
  /// Whether it was read whole, and no further.
  bool done() const { return ok_ && bytes_.empty(); }

private:
  bool raw(void* into, std::size_t count);

  std::string_view bytes_;
  bool ok_ = true;
};

}  // namespace jumblix

#pragma once

#include <optional>
#include <string_view>

#include "platform/files/json.hpp"

// A save file may hold anything, so its values are read through these.

namespace jumblix {

/// What the file holds; null when it is missing or is not JSON.
Json readSaveFile(const Files& files, std::string_view name);
/// A failure leaves the old file and is not reported: the next change tries again.
void writeSaveFile(Files& files, std::string_view name, const Json& value);

/// Null when `object` is no object or lacks the key.
const Json& member(const Json& object, std::string_view key);

/// Both ends are included.
std::optional<double> numberWithin(const Json& value, double low, double high);
std::optional<int> wholeNumberWithin(const Json& value, int low, int high);
std::optional<bool> flagOf(const Json& value);
/// Points into `value`.
std::optional<std::string_view> textOf(const Json& value);

/// Stores a value that was found good, and answers whether there was one.
template <class Field, class Value>
bool take(Field& field, const std::optional<Value>& value) {
  if (value) field = *value;
  return value.has_value();
}

}  // namespace jumblix

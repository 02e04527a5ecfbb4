/*
 * Turns loosely typed JSON into checked values: each reader tests the type first and answers with
 * an empty optional on a mismatch.
 */
#include "shell/saved_values.hpp"

#include <cmath>

#include <nlohmann/json.hpp>

namespace jumblix {

Json readSaveFile(const Files& files, std::string_view name) {
  return readJson(files, Folder::documents, name).value_or(Json());
}

void writeSaveFile(Files& files, std::string_view name, const Json& value) {
  writeJson(files, Folder::documents, name, value);
}

const Json& member(const Json& object, std::string_view key) {
  static const Json absent;
  // In nlohmann::json, find gives end() for anything but an object, so nested lookups in a damaged
  // file simply end in null. The static null keeps the returned reference valid.
  const auto found = object.find(key);
  return found == object.end() ? absent : *found;
}

std::optional<double> numberWithin(const Json& value, double low, double high) {
  if (!value.is_number()) return std::nullopt;
  const auto number = value.get<double>();
  return number >= low && number <= high ? std::optional(number) : std::nullopt;
}

std::optional<int> wholeNumberWithin(const Json& value, int low, int high) {
  const auto number = numberWithin(value, low, high);
  // The range check comes first, so the cast cannot overflow: 3.0 gives 3, 3.5 gives nothing.
  if (!number || *number != std::floor(*number)) return std::nullopt;
  return static_cast<int>(*number);
}

std::optional<bool> flagOf(const Json& value) {
  return value.is_boolean() ? std::optional(value.get<bool>()) : std::nullopt;
}

std::optional<std::string_view> textOf(const Json& value) {
  if (!value.is_string()) return std::nullopt;
  return value.get_ref<const std::string&>();
}

}  // namespace jumblix

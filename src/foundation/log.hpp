#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "platform/platform.hpp"

namespace jumblix {

/// One value of a log line, as text.
struct LogItem {
  LogItem(const char* value) : text(value) {}
  LogItem(std::string_view value) : text(value) {}
  LogItem(std::string value) : text(std::move(value)) {}
  LogItem(bool value) : text(value ? "true" : "false") {}
  LogItem(int value) : text(std::to_string(value)) {}
  LogItem(double value);
  template <class T>
  LogItem(const std::optional<T>& value) : text(value ? LogItem(*value).text : "nil") {}

  std::string text;
};

/// Writes a line to the journal; to the console as well only in a build with printsEnabled.
void mOut(const Platform& platform, std::string_view line);
/// The items, joined with ", ": `mOut(services, {"WARNING: no such food", id})`.
void mOut(const Platform& platform, std::initializer_list<LogItem> items);

}  // namespace jumblix

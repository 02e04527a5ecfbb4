/*
 * Turns a list of mixed values into one line of text and hands it to the journal.
 */
#include "foundation/log.hpp"

#include <fmt/core.h>

#include "foundation/debug_switches.hpp"
#include "platform/core/journal.hpp"

namespace jumblix {

// Fourteen digits hide binary rounding: 0.1 + 0.2 is written as 0.3.
LogItem::LogItem(double value) : text(fmt::format("{:.14g}", value)) {}

void mOut(const Platform& platform, std::string_view line) {
  if constexpr (printsEnabled) {
    platform.journal.print(line);
  } else {
    platform.journal.log(line);
  }
}

void mOut(const Platform& platform, std::initializer_list<LogItem> items) {
  std::string line;
  for (const LogItem& item : items) {
    // Compares addresses, since a later item may have the same text as the first.
    if (&item != items.begin()) line += ", ";
    line += item.text;
  }
  mOut(platform, line);
}

}  // namespace jumblix

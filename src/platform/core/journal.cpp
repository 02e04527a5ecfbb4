/*
 * Gathers timed entries, if they are to be kept, and hands them over in batches.
 */
#include "platform/core/journal.hpp"

#include <array>
#include <cstdio>
#include <utility>

#include "platform/time/clock.hpp"

namespace jumblix {

void Journal::record(Type type, std::string_view what) {
  if (keepEntries_) entries_.push_back({clock_.now(), type, std::string(what)});
}

void Journal::print(std::string_view line) {
  log(line);
  // A string_view need not end in a null, so it is copied for `%s`.
  std::fprintf(stderr, "%s\n", std::string(line).c_str());
}

std::vector<Journal::Entry> Journal::take() {
  return std::exchange(entries_, {});
}

std::string_view nameOf(Journal::Type type) {
  // In the order of the enumerators of Type, which index it.
  constexpr std::array names{"sound",   "soundEnd", "video",  "save", "request", "open",
                             "webView", "alert",    "review", "log",  "missing"};
  return names.at(static_cast<std::size_t>(type));
}

}  // namespace jumblix

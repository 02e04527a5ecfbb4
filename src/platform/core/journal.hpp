#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/time.hpp"

namespace jumblix {

class Clock;

/// What the game did that cannot be seen on the screen. Only tools and tests keep the entries.
class Journal {
public:
  enum class Type {
    sound,
    soundEnd,
    video,
    save,
    request,
    open,
    webView,
    alert,
    review,
    log,
    missing
  };
  struct Entry {
    Millis time;
    Type type;
    std::string what;
  };

  Journal(const Clock& clock, bool keepEntries) : clock_(clock), keepEntries_(keepEntries) {}

  void record(Type type, std::string_view what);
  /// A resource, sheet frame, clip or string id was asked for and does not exist.
  void missing(std::string_view what) { record(Type::missing, what); }
  /// A log line that stays off the console.
  void log(std::string_view line) { record(Type::log, line); }
  /// A log line that also goes to the console.
  void print(std::string_view line);

  /// The entries since the last call.
  std::vector<Entry> take();

private:
  const Clock& clock_;
  bool keepEntries_;
  std::vector<Entry> entries_;
};

std::string_view nameOf(Journal::Type type);

}  // namespace jumblix

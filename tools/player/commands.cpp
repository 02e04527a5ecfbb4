/*
 * Answers one line of text with one line of JSON, driving or inspecting the player on the way. The
 * first word picks the command, and the rest of the line is consumed from left to right as its
 * arguments. Commands that inspect return what they found, and those that act return the player's
 * time. A refusal anywhere below is thrown and becomes an answer with an error.
 */
#include "player/commands.hpp"

#include <algorithm>
#include <array>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "animations/clip_library.hpp"
#include "app/flags.hpp"
#include "platform/core/strings.hpp"
#include "platform/input/touch_router.hpp"
#include "platform/render/bitmap.hpp"
#include "player/player.hpp"
#include "player/reports.hpp"

namespace jumblix {
namespace {

/// In the order of TouchPhase.
constexpr std::array<std::string_view, 4> touchCommands{"down", "move", "up", "cancel"};
constexpr std::string_view blanks = " \t\r";

// Throws the type that answer catches. As it never returns, callers may use an optional value
// right after checking it.
[[noreturn]] void refuse(const std::string& reason) {
  throw std::runtime_error(reason);
}

Json clip(std::string_view id) {
  const std::optional<Clip> clip = loadClip(id);
  if (!clip) refuse("there is no clip " + std::string(id));
  return reportClip(*clip);
}

}  // namespace

// The unread part of a line. It holds views into the caller's text, which must outlive it.
class Commands::Words {
public:
  explicit Words(std::string_view line)
      : rest_(line.substr(0, line.find_last_not_of(blanks) + 1)) {}

  std::string_view next() {
    const std::string_view word = rest().substr(0, rest().find_first_of(blanks));
    rest_ = rest().substr(word.size());
    return word;
  }
  std::string_view rest() const {
    // Once nothing is left the search yields npos, and substr would throw if it were not capped at
    // the size.
    return rest_.substr(std::min(rest_.find_first_not_of(blanks), rest_.size()));
  }

  Point point() {
    const auto x = parseNumber<double>(next());
    const auto y = parseNumber<double>(next());
    if (!x || !y || !std::isfinite(*x) || !std::isfinite(*y)) refuse("X and Y must be numbers");
    return {*x, *y};
  }
  /// A last word that may be left out.
  int lastCount(int fallback) const {
    // Parses all that is left rather than the next word, so it has to be read after the other
    // arguments.
    const auto count = rest().empty() ? fallback : parseNumber<int>(rest());
    if (!count || *count < 0) refuse("not a whole number: " + std::string(rest()));
    return *count;
  }
  void end() const {
    if (!rest().empty()) refuse("not understood: " + std::string(rest()));
  }

private:
  std::string_view rest_;
};

std::string Commands::answer(std::string_view line) {
  Json answer;
  try {
    Words words(line);
    answer = run(words);
  } catch (const std::runtime_error& error) {
    answer = {{"error", error.what()}};
  }
  // Text that is not valid UTF-8, perhaps echoed from the command in an error, gets replacement
  // characters; by default dump would throw, and here it is outside the try block.
  return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json Commands::run(Words& words) {
  const std::string_view command = words.next();
  if (command == "state") return reportState(player_);
  if (command == "tree") return reportNodes(player_.nodes());
  // Takes the whole remainder, so the text to find may contain blanks.
  if (command == "find") return reportNodes(player_.findAll(words.rest()));
  if (command == "events") return events();
  if (command == "shot") return shot(std::string(words.rest()));
  if (command == "clip") return clip(words.rest());
  return act(command, words);
}

Json Commands::act(std::string_view command, Words& words) {
  if (const auto* touch = std::ranges::find(touchCommands, command); touch != touchCommands.end()) {
    const Point at = words.point();
    // The position in the table is the phase: "move" is at index 1 and becomes the TouchPhase of
    // value 1. Reordering either list alone would send wrong phases.
    const auto phase = static_cast<TouchPhase>(touch - touchCommands.begin());
    player_.platform.touches.post(phase, words.lastCount(1), at);
  } else if (command == "step") {
    player_.step(words.lastCount(1));
  } else if (command == "tap") {
    const Point at = words.point();
    words.end();
    player_.tap(at);
  } else if (command == "drag") {
    const Point from = words.point();
    const Point to = words.point();
    player_.drag(from, to, words.lastCount(10));
  } else if (command == "wheel") {
    const Point at = words.point();
    const auto notches = parseNumber<double>(words.rest());
    if (!notches || !std::isfinite(*notches)) refuse("NOTCHES must be a number");
    player_.wheel(at, *notches);
  } else if (command == "key" && words.rest() == "back") {
    player_.postBackKey();
  } else if (command == "suspend") {
    player_.runtime.suspend();
  } else if (command == "resume") {
    player_.runtime.resume();
  } else if (command == "quit") {
    player_.runtime.exit();
    // Only a flag is set, so this command still gets its answer.
    quitAsked_ = true;
  } else {
    refuse("unknown command " + std::string(command));
  }
  return reportTime(player_);
}

Json Commands::shot(const std::string& file) {
  // An empty name is refused before any picture is taken.
  if (file.empty() || !player_.capture().savePng(file)) refuse("cannot write the file " + file);
  return {{"file", file}};
}

Json Commands::events() {
  const std::span<const Journal::Entry> all = player_.journal();
  // Returns only what is new since the last call: with 5 entries reported and 8 in the journal, it
  // gives the last 3 and remembers 8. This relies on the journal never getting shorter.
  return reportEvents(all.subspan(std::exchange(eventsReported_, all.size())));
}

}  // namespace jumblix

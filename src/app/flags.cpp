/*
 * Turns the command line into Flags, or into a text and an exit code with which the program ends.
 * parseFlags() looks up each flag in the `options` table, whose reader checks the value and stores
 * it; the help is made from the same table, so one row there both parses and explains a flag.
 * applyTo() later lays the given values over a device profile, and the two checks at the end look
 * at the resources and at the folder of the saves.
 */
#include "app/flags.hpp"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>

#include <fmt/format.h>
#include <unistd.h>

#include "platform/core/strings.hpp"
#include "platform/device/device.hpp"
#include "platform/files/resource_folder.hpp"

namespace jumblix {
namespace {

constexpr int badUsage = 2;
constexpr int cannotRun = 1;
constexpr int minPixels = 64;
constexpr int maxPixels = 8192;

// Both limits are allowed; text that is no number and a number out of range both give nothing.
std::optional<int> parseWithin(std::string_view text, int low, int high) {
  const auto number = parseNumber<int>(text);
  return number && *number >= low && *number <= high ? number : std::nullopt;
}

// `1280x720` sets both sides; if either half is bad, the size stays as it was.
bool readSize(Flags& flags, std::string_view text) {
  const std::size_t split = text.find('x');
  if (split == std::string_view::npos) return false;
  const auto width = parseWithin(text.substr(0, split), minPixels, maxPixels);
  const auto height = parseWithin(text.substr(split + 1), minPixels, maxPixels);
  if (width && height) flags.size = {*width, *height};
  return width && height;
}

bool readProbe(Flags& flags, std::string_view text) {
  // The last colon is the one before the port, so a host may have colons itself: `::1:443` gives
  // `::1` and 443.
  const std::size_t split = text.rfind(':');
  if (split == std::string_view::npos || split == 0) return false;
  const auto port = parseWithin(text.substr(split + 1), 1, 65535);
  if (port) flags.probe = {std::string(text.substr(0, split)), *port};
  return port.has_value();
}

// The field is a template argument so that each instance is a plain function, as Option::read
// needs.
template <std::optional<std::string> Flags::*field>
bool readText(Flags& flags, std::string_view text) {
  flags.*field = text;
  return !text.empty();
}

bool readServer(Flags& flags, std::string_view text) {
  while (text.ends_with('/')) text.remove_suffix(1);
  // The slashes at the end are gone by now, so an address with and without them gives the same
  // server.
  flags.server = text;
  return isWebAddress(text);
}

bool readSeed(Flags& flags, std::string_view text) {
  flags.seed = parseNumber<std::uint64_t>(text);
  return flags.seed.has_value();
}

bool readFullscreen(Flags& flags, std::string_view /*text*/) {
  flags.fullscreen = true;
  return true;
}

// Decides only under which heading the help lists a flag; a player may use those for testing too.
enum class Audience { player, tester };

struct Option {
  std::string_view name;
  std::string_view value;  ///< Empty for a switch.
  std::string_view meaning;
  bool (*read)(Flags&, std::string_view);
  Audience audience = Audience::player;
  std::optional<Program> onlyFor;

  // A flag without `onlyFor` compares the program with itself and so serves both.
  bool servesFor(Program program) const { return onlyFor.value_or(program) == program; }
};

// In the order in which --help lists them: what a player needs first.
constexpr std::array<Option, 9> options{{
    {"--fullscreen", "", "fill the display", readFullscreen, Audience::player, Program::game},
    {"--size", "WxH", "the size of the window, in pixels", readSize},
    {"--locale", "NAME", "the language, such as de_DE", readText<&Flags::locale>},
    {"--data", "DIR", "the folder of the saved games", readText<&Flags::data>},
    {"--platform", "NAME", "behave as on ios, android, macos or win32", readText<&Flags::platform>,
     Audience::tester},
    {"--store", "NAME", "behave as from apple, google, amazon or samsung", readText<&Flags::store>,
     Audience::tester},
    {"--server", "URL", "the maker's web server", readServer, Audience::tester},
    {"--probe", "HOST:PORT", "where to test the connection", readProbe, Audience::tester},
    {"--seed", "N", "the seed of the random generator", readSeed, Audience::tester,
     Program::player},
}};

std::string_view nameOf(Program program) {
  return program == Program::game ? "jumblix" : "jumblix-play";
}

std::string line(std::string_view flag, std::string_view meaning) {
  return fmt::format("  {:<20}{}\n", flag, meaning);
}

std::string linesFor(Program program, Audience audience) {
  std::string lines;
  for (const Option& option : options) {
    if (!option.servesFor(program) || option.audience != audience) continue;
    lines += line(fmt::format("{} {}", option.name, option.value), option.meaning);
  }
  return lines;
}

EarlyExit help(Program program) {
  std::string text =
      fmt::format("Usage: {} [flags]\n{}{}{}For testing:\n{}", nameOf(program),
                  linesFor(program, Audience::player), line("--version", "show the version"),
                  line("--help", "show this text"), linesFor(program, Audience::tester));
  text.pop_back();  // print() ends the last line
  return {text};
}

EarlyExit refuse(Program program, const std::string& reason) {
  return {fmt::format("{}: {} (see --help)", nameOf(program), reason), badUsage};
}

}  // namespace

// Absent flags leave the profile as it is. The seed and fullscreen are not applied here; the
// caller has to read them.
void Flags::applyTo(DeviceProfile& profile) const {
  if (size) profile.pixels = *size;
  if (data) profile.folders.documents = *data;
  if (locale) {
    profile.locale = Locale::fromName(*locale);
    profile.fallbackLocales.clear();  // What the user's own settings would have given.
  }
  if (platform) profile.platform = *platform;
  if (store) profile.store = *store;
  if (server) profile.server = server;
  if (probe) profile.probe = probe;
}

int EarlyExit::print() const {
  fmt::print(code == 0 ? stdout : stderr, "{}\n", text);
  return code;
}

// `next` moves once for the name and once more for a value, whatever the value looks like: `--data
// --help` names a folder. The first fault or request for help ends the parsing, and of a repeated
// flag the last value counts.
std::variant<Flags, EarlyExit> parseFlags(Program program, std::span<const char* const> arguments) {
  Flags flags;
  for (auto next = arguments.begin(); next != arguments.end();) {
    const std::string_view name = *next++;
    if (name == "--help") return help(program);
    if (name == "--version")
      return EarlyExit{fmt::format("{} {}", nameOf(program), PROJECT_VERSION)};

    const auto* option = std::ranges::find(options, name, &Option::name);
    if (option == options.end() || !option->servesFor(program)) {
      return refuse(program, fmt::format("unknown flag {}", name));
    }
    const bool takesValue = !option->value.empty();
    // The test for a missing value comes first, so that `*next++` never reads past the end.
    if ((takesValue && next == arguments.end()) ||
        !option->read(flags, takesValue ? *next++ : "")) {
      return refuse(program, fmt::format("{} needs {}", name, option->value));
    }
  }
  return flags;
}

std::optional<EarlyExit> lackOfResources(Program program) {
  const ResourceFolder found = findResources(ResourceSearch::ofThisProgram());
  if (!found.fault) return std::nullopt;
  return EarlyExit{fmt::format("{}: {}", nameOf(program), *found.fault), cannotRun};
}

std::optional<std::string> lackOfSaves(Program program, const std::string& documents) {
  // The overload with an error code gives false where the other would throw, so a folder that is
  // missing or cannot be examined counts as one that cannot be written.
  std::error_code error;
  if (documents.empty() ||
      (std::filesystem::is_directory(documents, error) && access(documents.c_str(), W_OK) == 0)) {
    return std::nullopt;
  }
  return fmt::format("{}: cannot write in {}, so nothing will be saved", nameOf(program),
                     documents);
}

}  // namespace jumblix

/*
 * Gathers what a game needs from the desktop it runs on: the user's locales, the clock, the sound
 * device and a way to open the browser. A locale setting goes from an environment variable through
 * the aliases, is expanded into shorter forms, and ends in the profile as one locale with
 * fallbacks. The environment and the aliases come in as arguments, so that the choice of languages
 * can be run on made-up ones.
 */
#include "platform/host/desktop.hpp"

#include <array>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string_view>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace jumblix {
namespace {

/// Where the C library keeps the aliases that it and GLib honour.
constexpr const char* systemLocaleAliases = "/usr/share/locale/locale.alias";

/// An alias may stand for another; a loop ends after as many steps as GLib takes.
std::string_view unalias(std::string_view name, const LocaleAliases& aliases) {
  for (int step = 0; step <= 30; ++step) {
    const auto found = aliases.find(name);
    if (found == aliases.end() || found->second == name) break;
    name = found->second;
  }
  // Views either the caller's text or a string in `aliases`, so both must outlive the result.
  return name;
}

/// "de_DE.UTF-8@euro", and then each form with fewer of territory, code set and modifier, those
/// with the modifier first.
void appendVariants(std::vector<std::string>& names, std::string_view locale) {
  constexpr std::size_t none = std::string_view::npos;
  // Each is looked for after the one before it, where that is present.
  const std::size_t underscore = locale.find('_');
  const std::size_t dot = locale.find('.', underscore == none ? 0 : underscore);
  const std::size_t at = locale.find('@', dot != none ? dot : underscore == none ? 0 : underscore);
  // An absent part starts where the next one does, which makes its text empty. "de_DE.UTF-8@euro"
  // gives territory 2, codeset 5 and modifier 11; "de_DE" gives 2, 5 and 5.
  const std::size_t modifier = std::min(at, locale.size());
  const std::size_t codeset = dot == none ? modifier : dot;
  const std::size_t territory = underscore == none ? codeset : underscore;
  // The order sets the weight of each part in the mask: code set 1, territory 2, modifier 4.
  // Counting the mask down therefore drops the code set first and the modifier last.
  const std::array<std::string_view, 3> parts{locale.substr(codeset, modifier - codeset),
                                              locale.substr(territory, codeset - territory),
                                              locale.substr(modifier)};
  int present = 0;
  for (int part = 0; part < 3; ++part) present |= parts.at(part).empty() ? 0 : 1 << part;

  for (int mask = present; mask >= 0; --mask) {
    // A mask that asks for an absent part would repeat a shorter name. "de_DE.UTF-8" has mask 3
    // and gives "de_DE.UTF-8", "de_DE", "de.UTF-8" and "de".
    if ((mask & ~present) != 0) continue;
    std::string name(locale.substr(0, territory));
    // Puts the parts back in the order they are written in, territory before code set, which is
    // not their order in the mask.
    for (const int part : {1, 0, 2}) {
      if ((mask & 1 << part) != 0) name += parts.at(part);
    }
    names.push_back(std::move(name));
  }
}

bool openInBrowser(std::string address) {
  std::string program = "xdg-open";
  // The arguments must be writable and end with a null, hence the address taken by value. No shell
  // reads them, so a "&" in the address arrives as it is.
  const std::array<char*, 3> arguments{program.data(), address.data(), nullptr};
  pid_t child = 0;
  if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) {
    return false;
  }
  // A child that nobody waits for stays as a zombie. The detached thread waits so that the game
  // need not, and true means only that the program was started.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
  return true;
}

}  // namespace

std::vector<std::string> languageNames(const Environment& environment,
                                       const LocaleAliases& aliases) {
  std::string_view value = "C";
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* found = environment(variable);
    if (found && *found != '\0') {
      value = found;
      break;
    }
  }

  std::vector<std::string> names;
  // Runs once more when `begin` equals the size, so that an empty last entry counts: "de:" gives
  // "de" and an empty name.
  for (std::size_t begin = 0; begin <= value.size();) {
    const std::size_t end = std::min(value.find(':', begin), value.size());
    appendVariants(names, unalias(value.substr(begin, end - begin), aliases));
    begin = end + 1;
  }
  names.emplace_back("C");
  return names;
}

void setLocales(DeviceProfile& profile, const std::vector<std::string>& names) {
  std::vector<Locale> locales;
  for (const std::string& name : names) {
    if (!name.empty()) locales.push_back(Locale::fromName(name));
  }
  profile.locale = locales.empty() ? Locale{} : locales.front();
  // The `min` keeps the start within an empty list, where one step on would pass its end.
  profile.fallbackLocales.assign(locales.begin() + std::min<std::size_t>(locales.size(), 1),
                                 locales.end());
}

LocaleAliases readLocaleAliases(const std::string& file) {
  LocaleAliases aliases;
  std::ifstream in(file);
  constexpr std::string_view blanks = " \t";
  for (std::string line; std::getline(in, line);) {
    const std::string_view text(line);
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos || text[first] == '#') continue;
    const std::size_t split = text.find_first_of(" \t:", first);
    // A line with a name alone has no split; the search then starts at npos, finds nothing, and
    // the line is skipped.
    const std::size_t second =
        text.find_first_not_of(blanks, split == std::string_view::npos ? split : split + 1);
    if (second == std::string_view::npos) continue;
    const std::string_view name = text.substr(first, split - first);
    const std::string_view stands =
        text.substr(second, text.find_first_of(blanks, second) - second);
    aliases.try_emplace(std::string(name), stands);  // The first line for a name holds.
  }
  return aliases;
}

RuntimeOptions desktopOptions() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  RuntimeOptions options{.profile = {.folders = Folders::standard()},
                         .seed = static_cast<std::uint64_t>(now.count()),
                         .wallClock = [](Millis) { return std::time(nullptr); },
                         .audio = Audio::Output::device,
                         .addressOpener = openInBrowser,
                         .keepJournal = false,
                         .waitForRequests = false};
  setLocales(options.profile, languageNames(std::getenv, readLocaleAliases(systemLocaleAliases)));
  return options;
}

}  // namespace jumblix

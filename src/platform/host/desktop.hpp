#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/runtime.hpp"

namespace jumblix {

/// Options for a game that a person plays: the user's language and data folder, the real date, a
/// fresh seed, the sound device and the web browser.
RuntimeOptions desktopOptions();

/// Gives an environment variable's value, or null where it is not set.
using Environment = std::function<const char*(const char* variable)>;
/// Old names of locales, such as "french", and what they stand for.
using LocaleAliases = std::map<std::string, std::string, std::less<>>;

/// The locales that the user asks for, as GLib lists them for its translations: the first of
/// LANGUAGE, LC_ALL, LC_MESSAGES and LANG that is not empty, split at its colons, each entry
/// followed by its shorter forms ("de_DE.UTF-8" by "de_DE", "de.UTF-8" and "de"), and "C" last. An
/// empty entry stays in as an empty name.
std::vector<std::string> languageNames(const Environment& environment,
                                       const LocaleAliases& aliases = {});

/// Gives the profile the locales of those names, the first as its own and the rest as fallbacks. An
/// empty name stands for none.
void setLocales(DeviceProfile& profile, const std::vector<std::string>& names);

/// Lines of "alias name" in the manner of locale.alias; a file that cannot be read gives none.
LocaleAliases readLocaleAliases(const std::string& file);

}  // namespace jumblix

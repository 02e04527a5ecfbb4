/*
 * Splits a system locale name into the language and region that the game's texts are chosen by.
 */
#include "platform/device/device_profile.hpp"

#include "platform/core/strings.hpp"

namespace jumblix {
namespace {

std::string_view scriptOf(std::string_view language, std::string_view region) {
  if (language != "zh") return "";
  // Any other region, or none, gets "-hans": "zh_TW" becomes "zh-hant-tw", plain "zh" becomes
  // "zh-hans".
  return region == "tw" || region == "hk" || region == "mo" ? "-hant" : "-hans";
}

}  // namespace

Locale Locale::fromName(std::string_view name) {
  // Drops the encoding or modifier, so "de_DE.UTF-8" leaves the identifier "de_DE" and the
  // interface language "de-de".
  name = name.substr(0, name.find_first_of(".@"));
  if (name.empty() || name == "C" || name == "POSIX") return {};

  const std::size_t split = name.find_first_of("_-");
  const std::string language = lowerCase(name.substr(0, split));
  const std::string region =
      split == std::string_view::npos ? "" : lowerCase(name.substr(split + 1));
  return {.language = language,
          .identifier = std::string(name),
          .interfaceLanguage = language + std::string(scriptOf(language, region)) +
                               (region.empty() ? "" : '-' + region)};
}

}  // namespace jumblix

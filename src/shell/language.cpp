/*
 * Picks the language of the game and looks up its texts. The constructor tries the given id, then
 * the device's locales, then en_us, and settles id_ before it loads texts or sets fonts, since
 * paths and font tags are built from it. Texts come from XML files by group, read at the first
 * request and kept in strings_ from then on.
 */
#include "shell/language.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "foundation/maths/lists.hpp"
#include "foundation/services.hpp"
#include "foundation/settings.hpp"
#include "platform/core/journal.hpp"
#include "platform/core/strings.hpp"
#include "platform/device/device.hpp"
#include "platform/display/text.hpp"

namespace jumblix {
namespace {

constexpr std::string_view defaultLanguage = "en_us";

bool isLanguage(std::string_view id) {
  return existsInTable(Settings::getLanguages(), id);
}

bool isNorwegian(std::string_view language) {
  return language == "nb" || language == "nn" || language == "no";
}

// These two name the variant that a device asks for. Every kind of Spanish is served by "es".

std::string variantOnAndroid(std::string_view language, const std::string& identifier) {
  if (identifier == "en_gb") return "en_uk";
  if (identifier == "zh_cn") return "ch_si";
  if (identifier == "zh_tw") return "ch_tr";
  return isNorwegian(language) ? "nb" : identifier;
}

std::string variantElsewhere(std::string_view language, const std::string& interface) {
  if (interface.starts_with("zh-hant-")) return "ch_tr";
  if (language == "id") return "in";
  if (language == "es") return "es";
  // With an interface language such as zh-hans-cn the script decides, and anything without hans
  // gives ch_tr. An empty one falls through, and languageFor then tries plain zh.
  if (language == "zh" && !interface.empty()) {
    return interface.find("hans") != std::string::npos ? "ch_si" : "ch_tr";
  }
  if (interface == "en-gb" || interface == "en-ie") return "en_uk";
  return isNorwegian(language) ? "nb" : interface;
}

/// What the fonts call the language.
std::string_view tagOf(std::string_view id) {
  if (id == "ch_si") return "zh-hans";
  if (id == "ch_tr") return "zh-hant";
  // in goes back to id, and a longer id loses its region: en_us becomes en.
  return id == "in" ? "id" : id.substr(0, 2);
}

}  // namespace

// The view points into attributes, so it must not outlive them.
std::string_view TextData::hint(std::string_view name) const {
  const auto found = attributes.find(name);
  return found == attributes.end() ? std::string_view() : found->second;
}

double TextData::sizeOffset(std::string_view name) const {
  return parseNumber<double>(hint(name)).value_or(0);
}

std::optional<std::string> languageFor(const Locale& locale, bool android) {
  const std::string language = lowerCase(locale.language);
  std::string variant = android ? variantOnAndroid(language, lowerCase(locale.identifier))
                                : variantElsewhere(language, lowerCase(locale.interfaceLanguage));
  // From the most exact to the broadest: on Android es_mx is tried as it is and then as es.
  if (isLanguage(variant)) return variant;
  if (isLanguage(language)) return language;
  if (language == "en") return std::string(defaultLanguage);
  return std::nullopt;
}

Language::Language(const Services& services, std::string_view id) : services_(services), id_(id) {
  if (!isLanguage(id_)) id_ = languageOfDevice();
  // Catches an id that is listed but lacks a file; languageOfDevice has tested its own answer
  // already.
  if (!isTranslatedInto(id_)) id_ = defaultLanguage;

  loadStringsOfGroup(TextGroup::game);
  services_.fontsStyle1.setFonts(id_);
  services_.fonts.setLanguage(tagOf(id_));
}

std::string Language::languageOfDevice() const {
  const DeviceProfile& profile = services_.device.profile();
  const bool android = services_.settings.onAndroid();
  std::vector<Locale> locales{profile.locale};
  locales.insert(locales.end(), profile.fallbackLocales.begin(), profile.fallbackLocales.end());
  // The main locale comes first; one whose language lacks files is passed over for the next.
  for (const Locale& locale : locales) {
    const std::optional<std::string> id = languageFor(locale, android);
    if (id && isTranslatedInto(*id)) return *id;
  }
  return std::string(defaultLanguage);
}

std::string_view Language::getLanguageGroup() const {
  // Without an underscore find gives npos, and substr then returns the whole id: en_us gives en,
  // nb gives nb.
  return std::string_view(id_).substr(0, id_.find('_'));
}

TextData Language::getString(std::string_view id, TextGroup group) {
  if (id.empty()) return {};
  loadStringsOfGroup(group);
  for (const XmlElement& entry : strings_.at(group)) {
    const auto name = entry.attributes.find("name");
    if (name == entry.attributes.end() || name->second != id) continue;
    // Text of white space alone comes back empty, but its attributes are kept.
    const bool blank = entry.text.find_first_not_of(" \t\r\n") == std::string::npos;
    return {blank ? "" : entry.text, entry.attributes};
  }
  services_.journal.missing(id);
  return {};
}

void Language::loadStringsOfGroup(TextGroup group) {
  if (strings_.contains(group)) return;
  // A file that cannot be read leaves an empty list, which also counts as loaded, so it is not
  // tried again and its ids go to the journal.
  strings_[group] = readXml(services_.files, pathOf(group, id_)).value_or(XmlElement{}).children;
}

std::string Language::pathOf(TextGroup group, std::string_view id) const {
  if (group == TextGroup::moreApps) return fmt::format("moreApps/texts/x_more_lang_{}.xml", id);
  if (services_.settings.singleXmlTexts) return fmt::format("texts/x_lang_{}.xml", id);
  return fmt::format("texts/{0}/texts_default_{0}.xml", id);
}

/// Whether it has all its files, so that languages are never mixed.
bool Language::isTranslatedInto(std::string_view id) const {
  return std::ranges::all_of(std::array{TextGroup::game, TextGroup::moreApps},
                             [&](TextGroup group) {
                               return services_.files.exists(Folder::resources, pathOf(group, id));
                             });
}

}  // namespace jumblix

#include "shell/more_apps/catalogue.hpp"

#include <nlohmann/json.hpp>

#include "platform/device/device.hpp"

namespace jumblix::more_apps {
namespace {

// The game waits while the list is worked out and its texts are set, and an answer of a permitted
// size could make that take minutes.
constexpr std::size_t maxApps = 300;
constexpr std::size_t maxTextBytes = 2000;

/// Null when it is missing, and when `object` is none.
const Json& member(const Json& object, const std::string& key) {
  static const Json absent;
  const auto found = object.find(key);
  return found == object.end() ? absent : *found;
}

std::string text(const Json& object, const std::string& key) {
  const std::string* found = member(object, key).get_ptr<const std::string*>();
  return found && found->size() <= maxTextBytes ? *found : "";
}

std::string webLink(const Json& object, const std::string& key) {
  std::string link = text(object, key);
  return isWebAddress(link) ? link : "";
}

std::vector<Translation> readTranslations(const Json& list) {
  std::vector<Translation> translations;
  if (!list.is_array()) return translations;
  for (const Json& item : list) translations.push_back({text(item, "lang"), text(item, "text")});
  return translations;
}

std::optional<AppNames> readNames(const Json& list) {
  if (!list.is_array()) return std::nullopt;
  AppNames names;
  for (const Json& name : list) {
    if (name.is_string()) names.push_back(name);
  }
  return names;
}

StoreEntry readStoreEntry(const Json& entry) {
  const std::string newerCaption = text(entry, "appIconText2");
  return {.acquireType = text(entry, "acquireType"),
          .appStoreLink = text(entry, "appStoreLink"),
          .videoLink = webLink(entry, "videoLink"),
          .appIcon = text(entry, "appIcon"),
          .appIconText = newerCaption.empty() ? text(entry, "appIconText") : newerCaption,
          .features = readNames(member(entry, "features"))};
}

AppEntry readAppEntry(const Json& entry, const std::string& storeKey) {
  const Json& index = member(entry, "index");
  return {.index = index.is_number() ? std::optional(index.get<double>()) : std::nullopt,
          .titles = readTranslations(member(entry, "titles")),
          .descriptions = readTranslations(member(entry, "descriptions")),
          .isBundle = text(entry, "isBundle") == "yes",
          .bannerGraphic = text(entry, "bannerGraphic"),
          .bannerGraphicLink = webLink(entry, "bannerGraphicLink"),
          .store = readStoreEntry(member(entry, storeKey))};
}

}  // namespace

const AppEntry& Catalogue::entry(std::string_view name) const {
  static const AppEntry empty;
  const auto found = apps.find(name);
  return found == apps.end() ? empty : found->second;
}

const std::string& Catalogue::imageOf(std::string_view name, ImageKind kind) const {
  const AppEntry& app = entry(name);
  return kind == ImageKind::icon ? app.store.appIcon : app.bannerGraphic;
}

std::string storeKeyOf(std::string_view store) {
  return std::string(store == "apple" || store == "none" ? "ios" : store);
}

Catalogue readCatalogue(const Json& data, const std::string& storeKey) {
  const std::string globalKey = storeKey == "amazon" || storeKey == "google" ? storeKey : "ios";
  Catalogue catalogue{.storeKey = storeKey,
                      .graphicsDir = text(data, "graphicsDir"),
                      .globalFeature = text(data, "globalFeature_" + globalKey),
                      .directLink = webLink(data, "directLink_" + globalKey)};
  const Json& apps = member(data, "apps");
  if (!apps.is_object() || apps.size() > maxApps) return catalogue;
  for (const auto& [name, entry] : apps.items()) {
    if (!name.empty()) catalogue.apps[name] = readAppEntry(entry, storeKey);
  }
  return catalogue;
}

}  // namespace jumblix::more_apps

#include "shell/more_apps/apps_data.hpp"

#include <nlohmann/json.hpp>

#include "foundation/log.hpp"
#include "foundation/maths/lists.hpp"
#include "foundation/network_probe.hpp"
#include "foundation/services.hpp"
#include "foundation/settings.hpp"

namespace jumblix::more_apps {
namespace {

Catalogue loadBuiltIn(const Services& services) {
  const auto data = readJson(services.files, Folder::resources, builtInDir + "appsData.json");
  Catalogue catalogue = readCatalogue(data.value_or(Json()),
                                      storeKeyOf(services.settings.getStoreAndPlatform().store));
  catalogue.graphicsDir = builtInDir;
  return catalogue;
}

std::string_view buttonID(std::string_view acquireType, bool isThisApp) {
  if (acquireType.empty()) return {};
  if (isThisApp) return "review";
  if (acquireType == "buy") return "more";
  return acquireType == "get" ? "try for free short" : "";
}

}  // namespace

AppsData::AppsData(const Services& services, Language& language)
    : services_(services),
      language_(language),
      ownName_(services.settings.appLocalName),
      builtIn_(loadBuiltIn(services)),
      appList_(buildAppList(builtIn_, ownName_)) {}

bool AppsData::isListed(const std::string& name) const {
  return existsInTable(appList_, name);
}

void AppsData::takeRemote(const Json& data) {
  remote_ = readCatalogue(data, builtIn_.storeKey);
  appList_ = buildAppList(*remote_, ownName_);
}

void AppsData::dropRemote() {
  remote_.reset();
  appList_ = buildAppList(builtIn_, ownName_);
}

std::optional<Feature> AppsData::chooseFeaturedApp(std::string_view where) {
  const std::string previous = std::exchange(featured_, {});
  if (!isListed(ownName_)) {
    mOut(services_, "There is no app called " + ownName_ + ' ' + std::string(where));
    return std::nullopt;
  }

  const Catalogue& data = current();
  const bool global = isOtherApp(data.globalFeature);
  featured_ = global ? data.globalFeature : drawFeaturedApp(previous);
  const StoreEntry& store = data.entry(featured_).store;
  if (store.appIcon.empty() || data.graphicsDir.empty()) return std::nullopt;

  Caption caption = captionOf(store.appIconText);
  if (caption.text.empty()) caption.text = captionOf("more apps").text;
  return Feature{featured_, caption, global ? data.directLink : ""};
}

/// One of those that this app asks for; else any but the one that was shown last.
std::string AppsData::drawFeaturedApp(const std::string& previous) const {
  AppNames names = current().entry(ownName_).store.features.value_or(AppNames());
  std::erase_if(names, [this](const std::string& name) { return !isOtherApp(name); });
  if (names.empty()) {
    names = appList_;
    std::erase(names, ownName_);
    std::erase(names, previous);
  }
  return randChoose(services_.random, names);
}

AppNames AppsData::getAppNames() {
  if (!services_.settings.loadMoreAppsFromServer || !remote_ || !services_.probe.testConnection()) {
    dropRemote();
  }
  return appList_;
}

AppRecord AppsData::getAppData(const std::string& name) const {
  if (!isListed(name)) return {};
  const AppEntry& app = current().entry(name);
  const bool isThisApp = name == ownName_;
  const std::string& lang = language_.getLanguage();
  const std::string title = translate(app.titles, lang);
  return {.title = title.empty() ? translate(app.titles, "en_us") : title,
          .description =
              isThisApp ? captionOf("write a review").text : translate(app.descriptions, lang),
          .isBundle = app.isBundle,
          .isFree = app.store.acquireType == "get",
          .button = captionOf(buttonID(app.store.acquireType, isThisApp)),
          .appStoreLink = app.store.appStoreLink,
          .videoLink = app.store.videoLink};
}

std::vector<BannerRecord> AppsData::getBannersData() const {
  std::vector<BannerRecord> banners;
  if (featured_.empty()) return banners;
  for (const std::string& name : appList_) {
    const AppEntry& app = current().entry(name);
    if (name == ownName_ || app.bannerGraphic.empty()) continue;
    banners.insert(
        name == featured_ ? banners.begin() : banners.end(),
        {name, app.bannerGraphicLink.empty() ? app.store.appStoreLink : app.bannerGraphicLink});
  }
  return banners;
}

Caption AppsData::captionOf(std::string_view id) const {
  const TextData data = language_.getString(id, TextGroup::moreApps);
  return {data.text, data.sizeOffset("sizeOff")};
}

/// The server sends the texts themselves; the built-in catalogue leaves them to the language files.
std::string AppsData::translate(const std::vector<Translation>& texts,
                                std::string_view lang) const {
  if (!remote_) return texts.empty() ? "" : captionOf(texts.front().text).text;
  const auto found = std::ranges::find(texts, lang, &Translation::lang);
  return found == texts.end() ? "" : found->text;
}

}  // namespace jumblix::more_apps

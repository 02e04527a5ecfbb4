#include "shell/more_apps/icon_fetch.hpp"

#include <nlohmann/json.hpp>

#include "foundation/log.hpp"
#include "foundation/network_probe.hpp"
#include "foundation/services.hpp"
#include "foundation/settings.hpp"
#include "platform/files/files.hpp"
#include "platform/net/network.hpp"

namespace jumblix::more_apps {
namespace {

constexpr const char* dataPath = "/more-apps/data/more_apps_info.txt";
constexpr std::string_view localCopy = "serverData.json";
constexpr Millis requestTimeout = 5s;
constexpr std::size_t maxDataBytes = 1 << 20;

}  // namespace

void IconFetch::load() {
  const Settings& settings = services_.settings;
  if (!settings.loadMoreAppsFromServer) return useBuiltInData();

  const std::optional<std::string> copy = settings.getRemoteDataStoredLocally()
                                              ? services_.files.read(Folder::documents, localCopy)
                                              : std::nullopt;
  if (!copy && services_.probe.testConnection()) return fetchRemoteData();
  if (!copy || !readMoreAppsData(*copy, Source::sandbox)) useBuiltInData();
}

void IconFetch::fetchRemoteData() {
  mOut(services_, "Fetching remote txt...");
  const std::string address = withTimeStamp(services_, services_.settings.serverAddress + dataPath);
  services_.network.get({address, requestTimeout, maxDataBytes},
                        {life_, [this](const Response& response) { onRemoteData(response); }});
}

void IconFetch::onRemoteData(const Response& response) {
  mOut(services_, "Remote txt fetched. Event status: " + std::to_string(response.status));
  const std::optional<Json> data =
      response.ok() ? readMoreAppsData(response.body, Source::remote) : std::nullopt;
  if (!data) return useBuiltInData();

  if (!writeJson(services_.files, Folder::documents, localCopy, *data)) return;
  services_.settings.setRemoteDataStoredLocally(true);
  mOut(services_, "Data from remote txt were stored locally in sandbox.");
}

std::optional<Json> IconFetch::readMoreAppsData(std::string_view text, Source source) {
  const bool remote = source == Source::remote;
  std::optional<Json> data = parseJson(text);
  if (!data || !data->is_object()) {
    mOut(services_,
         remote ? "Remote txt could not be read." : "Local json file could not be read.");
    return std::nullopt;
  }
  mOut(services_, std::string("More Apps Data txt or json was read successfully from ") +
                      (remote ? "remote" : "sandbox"));

  data_.takeRemote(*data);
  const std::optional<Feature> feature =
      data_.chooseFeaturedApp(remote ? "on the server" : "on the sandbox data stored from server");
  if (!feature || !serveIcon(*feature, source)) return std::nullopt;
  return data;
}

bool IconFetch::serveIcon(const Feature& feature, Source source) {
  if (images_.isBuiltIn(feature.appName, ImageKind::icon)) {
    mOut(services_,
         "Home icon version in hardcoded database matches remote icon version, so local version "
         "will be used");
    onIcon_({feature, *images_.resourceOf(feature.appName, ImageKind::icon)});
    return true;
  }
  if (source == Source::sandbox && !services_.probe.testConnection()) return false;

  mOut(services_,
       "Home icon version in hardcoded database does not match remote icon version, so remote "
       "version will be downloaded.");
  downloadHomeIcon(feature, source);
  return true;
}

void IconFetch::downloadHomeIcon(const Feature& feature, Source source) {
  mOut(services_, "Fetching home icon from server...");
  const auto onDone = [this, feature, source](std::optional<ImageFile> file) {
    if (!file) return useBuiltInData();
    mOut(services_, std::string("Remote home icon fetched successfully") +
                        (source == Source::sandbox ? " (From Server Using Sandbox Data)" : ""));
    onIcon_({feature, *file});
  };
  images_.download(feature.appName, ImageKind::icon, {life_, onDone});
}

void IconFetch::useBuiltInData() {
  data_.dropRemote();
  if (const auto feature = data_.chooseFeaturedApp("in the hardcoded database")) {
    onIcon_({*feature, *images_.resourceOf(feature->appName, ImageKind::icon)});
  }
}

}  // namespace jumblix::more_apps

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
constexpr Millis requestTimeout = 5s;
/// Kept as it came, so no larger than a save may be.
constexpr std::size_t maxDataBytes = maxSaveBytes;

}  // namespace

void IconFetch::load(const Listener& onIcon) {
  const Settings& settings = services_.settings;
  if (!settings.loadMoreAppsFromServer) return useBuiltInData(onIcon);

  const std::optional<std::string> copy = settings.getRemoteDataStoredLocally()
                                              ? services_.files.read(Folder::documents, localCopy)
                                              : std::nullopt;
  if (!copy && services_.probe.testConnection()) return fetchRemoteData(onIcon);
  if (!copy || !readMoreAppsData(*copy, Source::sandbox, onIcon)) useBuiltInData(onIcon);
}

void IconFetch::fetchRemoteData(const Listener& onIcon) {
  mOut(services_, "Fetching remote txt...");
  const std::string address = withTimeStamp(services_, services_.settings.serverAddress + dataPath);
  const auto onAnswer = [this, onIcon](const Response& answer) { onRemoteData(answer, onIcon); };
  services_.network.get({address, requestTimeout, maxDataBytes}, {life_, onAnswer});
}

void IconFetch::onRemoteData(const Response& response, const Listener& onIcon) {
  mOut(services_, "Remote txt fetched. Event status: " + std::to_string(response.status));
  const std::optional<Json> data =
      response.ok() ? readMoreAppsData(response.body, Source::remote, onIcon) : std::nullopt;
  if (!data) return useBuiltInData(onIcon);

  if (!services_.files.write(Folder::documents, localCopy, response.body)) return;
  services_.settings.setRemoteDataStoredLocally(true);
  mOut(services_, "Data from remote txt were stored locally in sandbox.");
}

std::optional<Json> IconFetch::readMoreAppsData(std::string_view text, Source source,
                                                const Listener& onIcon) {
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
  if (!feature || !serveIcon(*feature, source, onIcon)) return std::nullopt;
  return data;
}

bool IconFetch::serveIcon(const Feature& feature, Source source, const Listener& onIcon) {
  if (images_.isBuiltIn(feature.appName, ImageKind::icon)) {
    mOut(services_,
         "Home icon version in hardcoded database matches remote icon version, so local version "
         "will be used");
    onIcon({feature, *images_.resourceOf(feature.appName, ImageKind::icon)});
    return true;
  }
  if (source == Source::sandbox && !services_.probe.testConnection()) return false;

  mOut(services_,
       "Home icon version in hardcoded database does not match remote icon version, so remote "
       "version will be downloaded.");
  downloadHomeIcon(feature, source, onIcon);
  return true;
}

void IconFetch::downloadHomeIcon(const Feature& feature, Source source, const Listener& onIcon) {
  mOut(services_, "Fetching home icon from server...");
  const auto onDone = [this, feature, source, onIcon](std::optional<ImageFile> file) {
    if (!file) return useBuiltInData(onIcon);
    mOut(services_, std::string("Remote home icon fetched successfully") +
                        (source == Source::sandbox ? " (From Server Using Sandbox Data)" : ""));
    onIcon({feature, *file});
  };
  images_.download(feature.appName, ImageKind::icon, homeIconSize, {life_, onDone});
}

void IconFetch::useBuiltInData(const Listener& onIcon) {
  data_.dropRemote();
  if (const auto feature = data_.chooseFeaturedApp("in the hardcoded database")) {
    onIcon({*feature, *images_.resourceOf(feature->appName, ImageKind::icon)});
  }
}

}  // namespace jumblix::more_apps

/*
 * Sets the build's switches once, at construction, from the build constants, the store and the
 * device's profile. The device is kept by reference and asked again for store and platform at each
 * call, so it must outlive the settings.
 */
#include "foundation/settings.hpp"

#include <array>

#include "platform/device/device.hpp"

namespace jumblix {
namespace {

constexpr auto languages = std::to_array<std::string_view>(
    {"en_us", "en_uk", "ch_si", "ch_tr", "da", "de", "es", "fi", "fr", "it", "ja",
     "ko",    "nb",    "nl",    "pl",    "pt", "ru", "sv", "hi", "in", "th", "ms"});

std::string_view nameSuffix(const BuildConstants& build, std::string_view store) {
  if (store == "amazon" && build.edition == Edition::underground) return "_undergr";
  if (store == "google" && build.paidVersion) return "_full";
  return "";
}

// A freetime build has links only on google and apple; samsung has none in any edition.
bool allowsLinks(const BuildConstants& build, std::string_view store) {
  if (!build.allowExternalLinks || store == "samsung") return false;
  return build.edition != Edition::freetime || store == "google" || store == "apple";
}

}  // namespace

Settings::Settings(const Device& device, BuildConstants build) : device_(device) {
  loadDefaults(build);
  applyOverrides(device.profile());
}

void Settings::loadDefaults(const BuildConstants& build) {
  const std::string& store = device_.profile().store;
  forBeta = build.forBeta;
  loadMoreAppsFromServer = !forBeta;
  // Appends, so it must run only once: a paid google build becomes "jumblix_full".
  appLocalName += nameSuffix(build, store);
  externalLinksAllowed = allowsLinks(build, store);
}

void Settings::applyOverrides(const DeviceProfile& profile) {
  // One endpoint from the profile replaces both hosts.
  if (profile.probe) probeHost = reachabilityHost = *profile.probe;
  if (profile.server) serverAddress = *profile.server;
  while (serverAddress.ends_with('/')) serverAddress.pop_back();
}

StoreAndPlatform Settings::getStoreAndPlatform() const {
  return {device_.profile().store, device_.profile().platform};
}

// The span stays valid for the whole run, as the array is static.
std::span<const std::string_view> Settings::getLanguages() {
  return languages;
}

}  // namespace jumblix

#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/device_profile.hpp"
#include "platform/platform.hpp"

namespace jumblix {

enum class Edition { normal, freetime, underground };

/// With `noIcon` the catalogue of the maker's apps is still fetched.
enum class ShowMoreApps { off, on, noIcon };

/// What tells one build of the game from another.
struct BuildConstants {
  Edition edition = Edition::normal;
  bool paidVersion = false;
  bool allowExternalLinks = true;
  bool forBeta = false;
};

struct StoreAndPlatform {
  std::string store;     ///< "apple", "google", "amazon", "samsung" or "none".
  std::string platform;  ///< "ios", "android", "linux" and so on.
};

/// The build's switches. The player's own choices are in the saved game.
class Settings {
public:
  explicit Settings(const Device& device, BuildConstants build = {});

  /// The game's key in the catalogue of the maker's apps.
  std::string appLocalName = "jumblix";
  bool showSplash = true;
  bool parentsGate = true;
  bool loadMoreAppsFromServer = true;
  ShowMoreApps showMoreApps = ShowMoreApps::on;
  std::vector<std::string> moreAppsIconScenes{"navHome"};
  bool externalLinksAllowed = true;
  bool singleXmlTexts = true;
  bool forBeta = false;

  /// Without a closing slash.
  std::string serverAddress = "https://quillbay.example";
  Endpoint probeHost{"example.com"};
  Endpoint reachabilityHost{"example.org"};

  StoreAndPlatform getStoreAndPlatform() const;
  bool onAndroid() const { return getStoreAndPlatform().platform == "android"; }
  /// The ids of the game's languages, "en_us" first.
  static std::span<const std::string_view> getLanguages();
  bool getAllowReviews() const { return !forBeta; }

  static bool getTestMode() { return false; }
  static bool getMusicEnabled() { return true; }
  static bool getHelpEnabled() { return true; }
  static bool getForVideoCaptures() { return false; }
  static std::optional<std::string_view> getInitScene() { return std::nullopt; }
  static std::optional<double> getMusicVolume() { return std::nullopt; }

  /// Whether the server's catalogue has been stored during this run.
  bool getRemoteDataStoredLocally() const { return remoteDataStoredLocally_; }
  void setRemoteDataStoredLocally(bool stored) { remoteDataStoredLocally_ = stored; }

private:
  void loadDefaults(const BuildConstants& build);
  void applyOverrides(const DeviceProfile& profile);

  const Device& device_;
  bool remoteDataStoredLocally_ = false;
};

}  // namespace jumblix

#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/files/json.hpp"

// The catalogue of the maker's apps, as one store sees it. It may come from the server, so a value
// of the wrong type or of an absurd size is read as absent, and an absent text is empty.
namespace jumblix::more_apps {

using AppNames = std::vector<std::string>;

struct Translation {
  std::string lang;
  std::string text;  ///< In the built-in catalogue, a string id.
};

struct StoreEntry {
  std::string acquireType;  ///< "get" or "buy".
  std::string appStoreLink;
  std::string videoLink;
  std::string appIcon;
  std::string appIconText;  ///< The string id of the home icon's caption.
  std::optional<AppNames> features;
};

struct AppEntry {
  std::optional<double> index;
  std::vector<Translation> titles;
  std::vector<Translation> descriptions;
  bool isBundle = false;
  std::string bannerGraphic;
  std::string bannerGraphicLink;
  StoreEntry store;
};

enum class ImageKind { icon, banner };

struct Catalogue {
  std::string storeKey;
  std::map<std::string, AppEntry, std::less<>> apps;
  std::string graphicsDir;
  std::string globalFeature;
  std::string directLink;

  /// An app that it lacks has an empty entry.
  const AppEntry& entry(std::string_view name) const;
  /// The file name is also the picture's version.
  const std::string& imageOf(std::string_view name, ImageKind kind) const;
};

/// "ios" for the Apple store and for no store, else the store's name.
std::string storeKeyOf(std::string_view store);

Catalogue readCatalogue(const Json& data, const std::string& storeKey);

/// The apps that the store has, the highest index first, and one edition of each.
AppNames buildAppList(const Catalogue& catalogue, const std::string& ownName);

}  // namespace jumblix::more_apps

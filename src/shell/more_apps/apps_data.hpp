#pragma once

#include "shell/language.hpp"
#include "shell/more_apps/catalogue.hpp"

namespace jumblix::more_apps {

inline const std::string builtInDir = "moreApps/";
inline const std::string interfaceDir = "moreApps/interface/";

struct Caption {
  std::string text;
  double sizeOff = 0;  ///< Added to the font size.
};

/// The app that the home icon shows.
struct Feature {
  std::string appName;
  Caption caption;
  std::string directLink;  ///< Opened in place of the list.
};

/// A row of the list, in the player's language.
struct AppRecord {
  std::string title;
  std::string description;
  bool isBundle = false;
  bool isFree = false;
  Caption button;
  std::string appStoreLink;
  std::string videoLink;
};

struct BannerRecord {
  std::string id;
  std::string link;
};

/// The catalogue in force, which is the server's or else the built-in one, and what follows from
/// it.
class AppsData {
public:
  AppsData(const Services& services, Language& language);

  const Catalogue& builtIn() const { return builtIn_; }
  const Catalogue& current() const { return remote_ ? *remote_ : builtIn_; }
  bool isRemote() const { return remote_.has_value(); }
  bool isListed(const std::string& name) const;

  void takeRemote(const Json& data);
  void dropRemote();

  /// Nothing when no app with an icon is featured. `where` names the catalogue in the log.
  std::optional<Feature> chooseFeaturedApp(std::string_view where);

  /// Without a connection this drops the server's data, whose pictures could not be fetched.
  AppNames getAppNames();
  AppRecord getAppData(const std::string& name) const;
  /// The featured app's comes first. There are none while no app is featured.
  std::vector<BannerRecord> getBannersData() const;

private:
  bool isOtherApp(const std::string& name) const { return name != ownName_ && isListed(name); }
  std::string drawFeaturedApp(const std::string& previous) const;
  Caption captionOf(std::string_view id) const;
  std::string translate(const std::vector<Translation>& texts, std::string_view lang) const;

  const Services& services_;
  Language& language_;
  std::string ownName_;
  Catalogue builtIn_;
  std::optional<Catalogue> remote_;
  AppNames appList_;
  std::string featured_;
};

}  // namespace jumblix::more_apps

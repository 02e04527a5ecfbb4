#pragma once

#include "shell/more_apps/app_images.hpp"

namespace jumblix {
struct Response;
}

namespace jumblix::more_apps {

struct IconRecord {
  Feature feature;
  ImageFile image;
};

/// Gets the catalogue and the featured app's icon. The server is asked until it has given one good
/// answer, whose copy then serves for the rest of the run. Every failure ends, without a word to
/// the player, in the built-in catalogue.
class IconFetch {
public:
  /// The last good catalogue from the server.
  static constexpr std::string_view localCopy = "serverData.json";

  using Listener = Callback<void(const IconRecord&)>;

  IconFetch(const Services& services, AppsData& data, AppImages& images)
      : services_(services), data_(data), images_(images) {}

  /// Answers at once, later, or never when no app can be featured.
  void load(const Listener& onIcon);
  /// Forgets the server's catalogue, and answers at once with a built-in app, if one can be
  /// featured.
  void useBuiltInData(const Listener& onIcon);

private:
  enum class Source { remote, sandbox };

  void fetchRemoteData(const Listener& onIcon);
  void onRemoteData(const Response& response, const Listener& onIcon);
  /// The decoded text, if an icon is going to come of it.
  std::optional<Json> readMoreAppsData(std::string_view text, Source source,
                                       const Listener& onIcon);
  bool serveIcon(const Feature& feature, Source source, const Listener& onIcon);
  void downloadHomeIcon(const Feature& feature, Source source, const Listener& onIcon);

  const Services& services_;
  AppsData& data_;
  AppImages& images_;
  Lifetime life_;
};

}  // namespace jumblix::more_apps

#pragma once

#include <fstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "platform/display/group.hpp"
#include "play/game_test.hpp"
#include "support/http_server.hpp"

namespace jumblix {

/// A scenario with the maker's web site on loopback, and the game set to reach it.
class OnlineTest : public virtual GameTest {
protected:
  static constexpr const char* dataPath = "/more-apps/data/more_apps_info.txt";

  OnlineTest() {
    server.serveFolder(site);
    catalogue = Json::parse(std::ifstream(site + dataPath));
    catalogue["graphicsDir"] = server.address("/more-apps/images/");
    for (const char* store : {"ios", "google"}) {
      catalogue["apps"]["splishkin"][store]["videoLink"] = videoAddress;
    }
    publish();
    options.profile.offline = false;
    options.profile.server = server.address("");
    options.profile.probe = server.endpoint();
  }

  void publish() { server.serve(dataPath, {.body = catalogue.dump()}); }
  void runOn(std::string platform, std::string store) {
    options.profile.platform = std::move(platform);
    options.profile.store = std::move(store);
    options.profile.version = "9.0";
  }

  /// Apps named app100 on, each with a picture of its own for the icon and the banner, which the
  /// server has only if they are given. The last comes first in the list.
  std::vector<std::string> addApps(int count, const std::string& icon = {},
                                   const std::string& banner = {}) {
    const Json model = catalogue["apps"]["mossimoo"];
    std::vector<std::string> names;
    for (int app = 0; app < count; ++app) {
      const std::string number = std::to_string(100 + app);
      Json copy = model;
      copy["index"] = 100 + app;
      copy["bannerGraphic"] = "banner" + number + ".png";
      for (const char* store : {"ios", "google", "amazon"}) {
        copy[store]["appIcon"] = "icon" + number + ".png";
      }
      catalogue["apps"]["app" + number] = copy;
      if (!icon.empty()) server.serve("/more-apps/images/icon" + number + ".png", {.body = icon});
      if (!banner.empty()) {
        server.serve("/more-apps/images/banner" + number + ".png", {.body = banner});
      }
      names.push_back("app" + number);
    }
    publish();
    return names;
  }

  void waitForIcon() {
    // That of an earlier visit waits below the screen.
    waitUntil([&] { return shows("moreAppsIcon") && centreOf("moreAppsIcon").y < 1536; },
              "the icon of the other apps");
    game->wait(300ms);
  }
  void openList() {
    waitForIcon();
    tap("moreAppsIcon");
    waitFor(SceneID::moreApps);
    game->wait(1500ms);
  }
  void launchToList() {
    launchToHome();
    openList();
  }
  void launchToParentsPage() {
    launchToHome();
    tap("forParents");
    passGate();
    waitFor(SceneID::parents);
  }
  void goHome() {
    tapBackIcon();
    waitFor(SceneID::home);
  }
  /// By slow drags, until the row is in the lower half of the screen.
  void tapInRow(const std::string& app, std::string_view what) {
    const auto& row = *shown("row " + app).asGroup();
    for (int drags = 0; drags < 10 && row.localToContent().y > 1300; ++drags) {
      game->drag({150, 1300}, {150, 1000});
      game->wait(2s);
    }
    for (const Node* node : game->findAll(what)) {
      if (node->parent() == &row || node->parent()->parent() == &row) {
        return game->tap(node->contentBounds().centre());
      }
    }
    FAIL() << app << " has no " << what;
  }

  bool shows(std::string_view what) const { return game->find(what) != nullptr; }
  std::vector<std::string> opened() const { return game->journaled(Journal::Type::open); }
  long timesRequested(std::string_view path) const {
    return std::ranges::count_if(
        server.requests(), [path](const std::string& asked) { return asked.starts_with(path); });
  }

  const std::string site = options.profile.folders.resources + "/site";
  HttpServer server;
  const std::string videoAddress = server.address("/more-apps/videos/splishkin.mp4");
  Json catalogue;
};

}  // namespace jumblix

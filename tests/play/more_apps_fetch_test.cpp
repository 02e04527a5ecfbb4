#include "play/online_test.hpp"
#include "support/big_png.hpp"
#include "support/many_scans_jpeg.hpp"

namespace jumblix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class MoreAppsFetch : public OnlineTest {
protected:
  /// The picture on the home icon.
  std::string featured() const {
    return shown("moreAppsIcon").asGroup()->child(3).describe().image;
  }
  void visitSettings() {
    tap("settings.png");
    waitFor(SceneID::settings);
    goHome();
    game->wait(1s);
  }
};

TEST_F(MoreAppsFetch, ThreeVisitsMakeOneRequestAndTheNextRunAsksAgain) {
  SKIP_UNLESS_REACHABLE(server);
  launchToHome();
  waitForIcon();
  visitSettings();
  visitSettings();
  EXPECT_EQ(timesRequested(std::string(dataPath) + "?timeStamp="), 1);
  EXPECT_EQ(featured(), "mossimoo_icon.png");
  EXPECT_TRUE(shows("New app"));
  EXPECT_EQ(game->findAll("moreAppsIcon").size(), 1);
  EXPECT_EQ(savedFile("serverData.json"), catalogue);

  putFile("serverData.json", "{ damaged");
  visitSettings();
  EXPECT_THAT(featured(), StartsWith("moreApps/icons/"));

  launchToHome();
  waitForIcon();
  EXPECT_EQ(timesRequested(dataPath), 2);
}

TEST_F(MoreAppsFetch, OfflineTheBuiltInAppsTakeTurnsAndAnOldCopyIsNotRead) {
  putFile("serverData.json", catalogue.dump());
  options.profile.offline = true;
  launchToHome();
  waitForIcon();
  for (int visit = 0; visit < 6; ++visit) {
    const std::string before = featured();
    EXPECT_THAT(before, StartsWith("moreApps/icons/"));
    visitSettings();
    EXPECT_NE(featured(), before);
  }
  EXPECT_THAT(game->journaled(Journal::Type::request), IsEmpty());
}

TEST_F(MoreAppsFetch, AnUnusableAnswerGivesTheBuiltInAppsAndIsAskedForAgain) {
  SKIP_UNLESS_REACHABLE(server);
  Json withoutThisApp = catalogue;
  withoutThisApp["apps"].erase("jumblix");
  const std::string good = catalogue.dump();
  const HttpServer::Reply replies[] = {
      {.status = 500, .body = good},
      {.body = good, .fault = HttpServer::Reply::Fault::cutShort},
      {.body = good + std::string(2 << 20, ' ')},
      {.body = "<html>Sign in to our hotel's network</html>"},
      {.body = '[' + good + ']'},
      {.body = std::string(100000, '[')},
      {.body = R"({"apps": [1, 2], "graphicsDir": 7})"},
      {.body = R"({"apps": {"jumblix": {"index": 1, "ios": "x", "titles": {"a": 1}}, "b": null}})"},
      {.body = withoutThisApp.dump()},
  };
  launchToHome();
  for (const HttpServer::Reply& reply : replies) {
    SCOPED_TRACE(reply.body.substr(0, 60));
    server.serve(dataPath, reply);
    visitSettings();
    EXPECT_THAT(featured(), StartsWith("moreApps/icons/"));
    EXPECT_TRUE(savedFile("serverData.json").is_null());
  }
  EXPECT_EQ(timesRequested(dataPath), std::ssize(replies));
}

TEST_F(MoreAppsFetch, AStalledServerHoldsNothingUpAndEndsInTheBuiltInApps) {
  SKIP_UNLESS_REACHABLE(server);
  server.serve(dataPath, {.fault = HttpServer::Reply::Fault::stall});
  options.waitForRequests = false;
  launchToHome();
  game->wait(1s);
  visitSettings();
  EXPECT_FALSE(shows("moreAppsIcon"));

  options.waitForRequests = true;
  launchToHome();
  waitForIcon();
  EXPECT_THAT(featured(), StartsWith("moreApps/icons/"));
}

TEST_F(MoreAppsFetch, AnIconThatCannotBeHadSafelyIsNotFetched) {
  SKIP_UNLESS_REACHABLE(server);
  const Json good = catalogue;
  const auto renamed = [&](const std::string& key) {
    Json data = good;
    data["apps"][key] = data["apps"]["mossimoo"];
    data["globalFeature_ios"] = key;
    return data;
  };
  Json fromFile = good;
  fromFile["graphicsDir"] =
      "file://" + options.profile.folders.resources + "/site/more-apps/images/";

  for (const Json& data : {renamed("../escaped"), renamed("/tmp/escaped"), renamed("a/b"),
                           renamed(std::string("a\0b", 3)), fromFile}) {
    catalogue = data;
    publish();
    launchToHome();
    waitForIcon();
    EXPECT_THAT(featured(), StartsWith("moreApps/icons/"));
    EXPECT_EQ(game->journaled(Journal::Type::request).size(), 1);
  }
}

TEST_F(MoreAppsFetch, TheListDownloadsOnlyNewPicturesAndDoesWithoutThoseThatFail) {
  SKIP_UNLESS_REACHABLE(server);
  catalogue["apps"]["zoomelo"]["ios"]["appIcon"] = "gone.png";
  publish();
  server.serve("/more-apps/images/toybox_1.png", {.body = "no picture"});
  expectedProblems = {"toybox_icon.png"};
  launchToList();
  EXPECT_TRUE(shows("mossimoo_icon.png"));
  EXPECT_TRUE(shows("mossimoo_banner.jpg"));
  EXPECT_TRUE(shows("icons/zoomelo_1.png"));
  EXPECT_EQ(game->findAll("empty_icon_ios.png").size(), 1);
  EXPECT_EQ(timesRequested("/more-apps/images/icons"), 0);
  EXPECT_EQ(timesRequested("/more-apps/images/banners"), 0);
}

// Those of a catalogue of hundreds were all asked for at once, and held a gigabyte.
TEST_F(MoreAppsFetch, AListOfManyAppsAsksForPicturesAsTheyComeNearTheScreen) {
  SKIP_UNLESS_REACHABLE(server);
  constexpr int count = 60;
  const Json model = catalogue["apps"]["mossimoo"];
  for (int app = 0; app < count; ++app) {
    const std::string name = std::to_string(100 + app);
    Json copy = model;
    copy["index"] = 100 + app;
    copy["bannerGraphic"] = "banner" + name + ".png";
    for (const char* store : {"ios", "google", "amazon"}) {
      copy[store]["appIcon"] = "icon" + name + ".png";
    }
    catalogue["apps"]["app" + name] = copy;
  }
  publish();
  launchToList();
  EXPECT_THAT(timesRequested("/more-apps/images/icon"),
              testing::AllOf(testing::Gt(6), testing::Lt(20)));
  EXPECT_THAT(timesRequested("/more-apps/images/banner"),
              testing::AllOf(testing::Gt(1), testing::Lt(6)));

  for (int drag = 0; drag < 20 && timesRequested("/more-apps/images/icon") < count; ++drag) {
    game->drag({150, 1300}, {150, 300});
    game->wait(1s);
  }
  EXPECT_EQ(timesRequested("/more-apps/images/icon1"), count);
}

TEST_F(MoreAppsFetch, PicturesOfTooManyPixelsAreLeftOutAndThoseOfReasonShow) {
  SKIP_UNLESS_REACHABLE(server);
  const std::string huge = clearPng(8192, 8192);
  server.serve("/more-apps/images/mossimoo_1.png", {.body = huge});
  server.serve("/more-apps/images/mossimoo_1.jpg", {.body = huge});
  server.serve("/more-apps/images/toybox_1.png", {.body = clearPng(1024, 1024)});
  catalogue["globalFeature_ios"] = "toybox";
  publish();
  expectedProblems = {"mossimoo_icon.png", "mossimoo_banner.jpg"};
  launchToList();
  EXPECT_FALSE(shows("mossimoo_icon.png"));
  EXPECT_FALSE(shows("mossimoo_banner.jpg"));
  EXPECT_EQ(game->findAll("empty_icon_ios.png").size(), 1);
  EXPECT_TRUE(shows("toybox_icon.png"));
}

// Such an icon left home without the way to the list, at every start, where a 404 did not.
TEST_F(MoreAppsFetch, AnUnusableFeaturedIconGivesWayToABuiltInOne) {
  SKIP_UNLESS_REACHABLE(server);
  const std::string featuredIcon = "/more-apps/images/mossimoo_1.png";
  const HttpServer::Reply replies[] = {
      {.status = 404},
      {.body = "no picture"},
      {.body = clearPng(512, 512), .fault = HttpServer::Reply::Fault::cutShort},
      {.body = clearPng(8192, 8192)},
      {.body = clearPng(2048, 2048)},
      {.body = manyScansJpeg(64, 2000)},
  };
  for (const HttpServer::Reply& reply : replies) {
    SCOPED_TRACE(reply.body.substr(0, 20));
    server.serve(featuredIcon, reply);
    expectedProblems = {"mossimoo_icon.png"};
    launchToHome();
    waitForIcon();
    EXPECT_THAT(featured(), StartsWith("moreApps/icons/"));
  }
}

TEST_F(MoreAppsFetch, ADirectLinkOpensOnlyBehindTheGate) {
  SKIP_UNLESS_REACHABLE(server);
  catalogue["directLink_ios"] = "https://quillbay.example/new";
  publish();
  launchToHome();
  waitForIcon();
  tap("moreAppsIcon");
  game->wait(300ms);
  EXPECT_DOUBLE_EQ(game->find("moreAppsIcon")->alpha, 0.4);
  pressBackKey();
  game->wait(1s);
  EXPECT_DOUBLE_EQ(game->find("moreAppsIcon")->alpha, 1);
  EXPECT_THAT(opened(), IsEmpty());

  tap("moreAppsIcon");
  passGate();
  game->wait(1s);
  EXPECT_THAT(opened(), ElementsAre("https://quillbay.example/new"));
  EXPECT_TRUE(isIn(SceneID::home));
}

TEST_F(MoreAppsFetch, TheSamsungStoreAllowsNoLinksAndSoNoIcon) {
  SKIP_UNLESS_REACHABLE(server);
  runOn("android", "samsung");
  launchToHome();
  game->wait(2s);
  EXPECT_FALSE(shows("moreAppsIcon"));
  EXPECT_EQ(timesRequested(dataPath), 0);
}

}  // namespace
}  // namespace jumblix

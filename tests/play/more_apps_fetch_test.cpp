/*
 * Runs the game against a test HTTP server and checks how it gets its catalogue of apps and their
 * pictures: how often it asks, what it keeps, and what it shows when an answer is unusable. A test
 * sets up the catalogue or a reply first and then launches, because the game asks once it is at
 * home. What shows is read off the node tree, while the server's counts tell a downloaded picture
 * from a kept one. Launching again starts a new run on the same server, so its counts carry over.
 */
#include <set>

#include <sys/stat.h>

#include "play/online_test.hpp"
#include "support/big_png.hpp"
#include "support/jpeg_files.hpp"
#include "support/variable.hpp"

namespace jumblix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class MoreAppsFetch : public OnlineTest {
protected:
  /// The picture on the home icon.
  std::string featured() const {
    // The picture has to stay the fourth child of the icon's group. Its name tells where it came
    // from: a built-in one starts with moreApps/icons/, a downloaded one is the app's key with
    // _icon.png, as in mossimoo_icon.png.
    return shown("moreAppsIcon").asGroup()->child(3).describe().image;
  }
  // Leaves home and comes back, which makes home choose its icon anew. The second of waiting lets
  // the icon come, so that featured() can be read straight after.
  void visitSettings() {
    tap("settings.png");
    waitFor(SceneID::settings);
    goHome();
    game->wait(1s);
  }

  /// Other than on the home icon, which waits below the screen.
  bool rowHasIcon(const std::string& app) const {
    return std::ranges::any_of(game->findAll(app + "_icon.png"), [&app](const Node* icon) {
      return icon->parent()->myName == "row " + app;
    });
  }

  /// Whether what is named lies on the screen, and if so whether it shows its picture there.
  std::optional<bool> showsOnScreen(const std::string& place, const std::string& picture) const {
    // Wholly inside the 2048 by 1536 content area. A row cut by an edge gives nullopt and is
    // judged only at a stop where it is in full view.
    const auto onScreen = [](const Node& node) {
      const Rect bounds = node.contentBounds();
      return bounds.left >= 0 && bounds.right <= 2048 && bounds.top >= 0 && bounds.bottom <= 1536;
    };
    const Node* shownPlace = game->find(place);
    if (!shownPlace || !onScreen(*shownPlace)) return std::nullopt;
    const Node* shownPicture = game->find(picture);
    return shownPicture && onScreen(*shownPicture) && shownPicture->alpha == 1;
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

  // Later visits read the saved copy: once it is damaged, home falls back to a built-in app but
  // does not ask again. The two requests counted at the end are those of the two launches.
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
  // Each reply is unusable for a reason of its own. The third is still valid JSON, since spaces
  // may follow it, and fails by its size alone: 2 << 20 is 2,097,152 spaces. The sixth nests
  // 100,000 arrays, which could exhaust the stack of a parser that recursed without a limit. The
  // last is well formed but lacks this app's own entry.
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
  // Does not wait for the icon: the first reply has to be in place before home asks, or the good
  // catalogue that the server gives by default would be saved and the checks below would fail.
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
  // Lets game time run on while the request is still open, so home has no icon yet, not even a
  // built-in one. With true, as below, the stalled request gets to end and the built-in icon
  // comes.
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
  // Features a copy of mossimoo under another key. The key becomes part of the name that a
  // downloaded picture is kept under, and with a slash or a NUL in it that would be no plain file
  // name.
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
    // The one request is for the catalogue itself, so the picture was not asked for at all.
    EXPECT_EQ(game->journaled(Journal::Type::request).size(), 1);
  }
}

TEST_F(MoreAppsFetch, TheListDownloadsOnlyNewPicturesAndDoesWithoutThoseThatFail) {
  SKIP_UNLESS_REACHABLE(server);
  // Two ways to fail: gone.png cannot be had, and toybox_1.png comes but is no picture. Zoomelo
  // still shows its built-in icon, while toybox gets the one empty icon.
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
  addApps(count);
  launchToList();
  // Of the 60 icons 7 to 19 may be asked for at first, and of the banners 2 to 5: some at once,
  // but not those of far rows.
  EXPECT_THAT(timesRequested("/more-apps/images/icon"),
              testing::AllOf(testing::Gt(6), testing::Lt(20)));
  EXPECT_THAT(timesRequested("/more-apps/images/banner"),
              testing::AllOf(testing::Gt(1), testing::Lt(6)));

  // Rows are 320 apart, so 60 take 19,200 units, and 20 drags of 1000 get past them even without a
  // fling. The loop ends sooner once every icon has been asked for.
  for (int drag = 0; drag < 20 && timesRequested("/more-apps/images/icon") < count; ++drag) {
    game->drag({150, 1300}, {150, 300});
    game->wait(1s);
  }
  EXPECT_EQ(timesRequested("/more-apps/images/icon1"), count);
}

// Of 40 apps with icons of 1024 by 1024, 7 icons showed, and of 8 banners as large as the built-in
// ones 3: a picture was kept as sharp as it came, and for as long as the list was open.
TEST_F(MoreAppsFetch, EveryRowAndBannerComesToShowItsOwnPictureOnceScrolledOrSwipedTo) {
  SKIP_UNLESS_REACHABLE(server);
  struct Catalogue {
    int apps;
    Size icon;
    Size banner;
    bool swipeEveryBanner;
  };
  const Catalogue catalogues[] = {
      {8, {512, 512}, {1245, 600}, true},
      {40, {512, 512}, {1024, 500}, true},
      {40, {1024, 1024}, {1245, 600}, false},
      {292, {512, 512}, {1245, 600}, false},  // With those of the site, as many as a list takes.
  };
  for (const Catalogue& c : catalogues) {
    SCOPED_TRACE(c.apps);
    // Read afresh, because addApps extends the catalogue and the apps of the last round would
    // otherwise stay in it.
    catalogue = Json::parse(std::ifstream(site + dataPath));
    catalogue["graphicsDir"] = server.address("/more-apps/images/");
    const std::vector<std::string> apps =
        addApps(c.apps, clearPng(static_cast<int>(c.icon.width), static_cast<int>(c.icon.height)),
                clearPng(static_cast<int>(c.banner.width), static_cast<int>(c.banner.height)));
    expectedProblems = {};
    launchToList();

    // Entries carry their kind before the app's name, so an app seen both as a row and as a banner
    // counts twice, which the check after the swipes relies on.
    std::set<std::string> seen;
    std::vector<std::string> bare;
    const auto look = [&](std::string_view kind, const std::string& place, const std::string& app,
                          const std::string& picture) {
      if (const std::optional<bool> shows = showsOnScreen(place + app, app + picture)) {
        seen.insert(std::string(kind) + app);
        if (!*shows) bare.push_back(std::string(kind) + app);
      }
    };
    for (int drag = 0; drag < 2 * c.apps && seen.size() < apps.size(); ++drag) {
      for (const std::string& app : apps) look("row ", "row ", app, "_icon.png");
      game->drag({150, 1300}, {150, 300}, 20);
      game->wait(2s);
    }
    EXPECT_EQ(seen.size(), apps.size()) << "rows scrolled to";

    // A turn of the wheel moves the list by 400, more than the 320 of a row, and the list stops at
    // its top, so ten turns an app are ample.
    game->wheel({1024, 800}, 10 * c.apps);  // Back to the top.
    game->wait(2s);
    const int swipes = c.swipeEveryBanner ? c.apps + 1 : 6;
    for (int swipe = 0; swipe < swipes; ++swipe) {
      for (const std::string& app : apps) look("banner ", "banner ", app, "_banner.jpg");
      game->drag({1500, 450}, {500, 450}, 20);
      game->wait(2500ms);
    }
    if (c.swipeEveryBanner) {
      EXPECT_EQ(seen.size(), 2 * apps.size()) << "banners swiped to";
    }
    EXPECT_THAT(bare, IsEmpty()) << "without their pictures";
  }
}

// Without a temporary folder that could be written, none of them showed.
TEST_F(MoreAppsFetch, WhatCameShowsWhereNoCopyCanBeKeptAndIsFetchedAgainWhenItIsNeededAgain) {
  SKIP_UNLESS_REACHABLE(server);
  const TemporaryFolder scratch;
  ASSERT_FALSE(scratch.path().empty());
  const std::string aFile = scratch.path() + "/a file";
  std::ofstream(aFile) << "not a folder";
  // The app added last stands at the top, so its row is in view as soon as the list opens. The
  // name from its fourth character on also names its pictures on the server.
  const std::string top = addApps(30, clearPng(512, 512), clearPng(1245, 600)).back();
  const std::string icon = "/more-apps/images/icon" + top.substr(3) + ".png";
  for (const std::string& folder : {scratch.path() + "/missing", aFile}) {
    SCOPED_TRACE(folder);
    const Variable temporary("TMPDIR", folder.c_str());
    launchToHome();
    waitForIcon();
    EXPECT_EQ(featured(), "mossimoo_icon.png");
    openList();
    EXPECT_TRUE(rowHasIcon(top));
    EXPECT_TRUE(shows("mossimoo_banner.jpg"));

    const long asked = timesRequested(icon);
    for (int drag = 0; drag < 8; ++drag) {
      game->drag({150, 1300}, {150, 300}, 20);
      game->wait(2s);
    }
    EXPECT_FALSE(rowHasIcon(top)) << "given back, far from the screen";
    EXPECT_FALSE(shows("mossimoo_banner.jpg"));
    game->wheel({1024, 800}, 200);
    game->wait(2s);
    EXPECT_TRUE(rowHasIcon(top));
    EXPECT_TRUE(shows("mossimoo_banner.jpg"));
    // Exactly one more: with the icon given back and no copy on disk, the server is the only
    // source left.
    EXPECT_EQ(timesRequested(icon), asked + 1);
  }
}

// Scrolled fast to and fro in a window, the list asked the server again on every pass for each
// picture whose download was under way as its row went, and so never kept some of them.
TEST_F(MoreAppsFetch, APictureIsAskedForOnceHoweverOftenItsRowComesAndGoesWhileItDownloads) {
  SKIP_UNLESS_REACHABLE(server);
  const std::vector<std::string> apps = addApps(24);
  const std::string icon = clearPng(512, 512);
  for (const std::string& app : apps) {
    server.serve("/more-apps/images/icon" + app.substr(3) + ".png",
                 {.body = icon, .fault = HttpServer::Reply::Fault::slow});
  }
  launchToList();
  game->runtime.waitForRequests(false);  // As in a window, where downloads take frames.
  for (int pass = 0; pass < 6; ++pass) {
    game->wheel({1024, 800}, -100);  // To the end, and back.
    game->wait(1s);
    game->wheel({1024, 800}, 100);
    game->wait(1s);
  }
  game->runtime.waitForRequests(true);
  game->wait(2s);
  for (const std::string& app : apps) {
    // After twelve runs over the list there is still one request each: a row that comes back joins
    // the download under way or uses what it brought.
    EXPECT_EQ(timesRequested("/more-apps/images/icon" + app.substr(3) + ".png"), 1) << app;
  }
  EXPECT_TRUE(rowHasIcon(apps.back()));
}

// A copy that had become a pipe held the thread that reads copies for good, and one that had grown
// to gigabytes for minutes: no picture came again, and the game could not end.
TEST_F(MoreAppsFetch, ACopyThatIsNoLongerAPlainFileOfPictureSizeIsFetchedAgain) {
  SKIP_UNLESS_REACHABLE(server);
  const std::string top = addApps(30, clearPng(512, 512), clearPng(1245, 600)).back();
  const std::string icon = "/more-apps/images/icon" + top.substr(3) + ".png";
  launchToList();
  ASSERT_TRUE(rowHasIcon(top));
  const std::string copy =
      game->platform.files.locate(Folder::temporary, top + "_icon.png").value();
  // Drags the list away until the top row has given its icon back. The way back is the turn of the
  // wheel that follows each call.
  const auto awayAndBack = [&] {
    for (int drag = 0; drag < 8; ++drag) {
      game->drag({150, 1300}, {150, 300}, 20);
      game->wait(2s);
    }
    EXPECT_FALSE(rowHasIcon(top));
  };
  // The copy is replaced while the row is far away, because an icon still held would hide what
  // became of the file. Removal comes first, as mkfifo and create_symlink fail where something
  // already exists; of a link it takes the link and not its target.
  const auto replaced = [&](const std::function<void()>& make) {
    awayAndBack();
    std::filesystem::remove(copy);
    make();
    const long asked = timesRequested(icon);
    game->wheel({1024, 800}, 200);
    game->wait(2s);
    EXPECT_TRUE(rowHasIcon(top));
    EXPECT_EQ(timesRequested(icon), asked + 1);
  };
  replaced([&] { ASSERT_EQ(mkfifo(copy.c_str(), 0600), 0); });
  replaced([&] {
    // Made empty first, as resize_file needs an existing file, then stretched to 64 GiB. Where the
    // file system has sparse files this takes next to no space.
    std::ofstream(copy).close();
    std::filesystem::resize_file(copy, std::uintmax_t{64} << 30);
  });
  replaced([&] { std::filesystem::create_symlink("/dev/zero", copy); });
  // And one that is whole is read again, without asking.
  awayAndBack();
  // The download that followed the link has left a whole copy again, so this time the file is
  // enough.
  const long asked = timesRequested(icon);
  game->wheel({1024, 800}, 200);
  game->wait(2s);
  EXPECT_TRUE(rowHasIcon(top));
  EXPECT_EQ(timesRequested(icon), asked);
}

TEST_F(MoreAppsFetch, PicturesOfTooManyPixelsAreLeftOutAndThoseOfReasonShow) {
  SKIP_UNLESS_REACHABLE(server);
  // This is 67,108,864 pixels, or 256 MiB at four bytes each, however few bytes the file has.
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
  // The last has few pixels, unlike the one before it, and is unusable for its number of scans,
  // each of which costs a decoder another pass.
  const HttpServer::Reply replies[] = {
      {.status = 404},
      {.body = "no picture"},
      {.body = clearPng(512, 512), .fault = HttpServer::Reply::Fault::cutShort},
      {.body = clearPng(8192, 8192)},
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

  // One of more pixels than its place needs, but not too many to decode, is made smaller.
  server.serve(featuredIcon, {.body = clearPng(2048, 2048)});
  expectedProblems = {};
  launchToHome();
  waitForIcon();
  EXPECT_EQ(featured(), "mossimoo_icon.png");
}

TEST_F(MoreAppsFetch, ADirectLinkOpensOnlyBehindTheGate) {
  SKIP_UNLESS_REACHABLE(server);
  catalogue["directLink_ios"] = "https://quillbay.example/new";
  publish();
  launchToHome();
  waitForIcon();
  tap("moreAppsIcon");
  game->wait(300ms);
  // The icon is dimmed while the gate is open and returns to full when the back key closes it,
  // without opening anything.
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
  // There is no icon to wait for, so a fixed time is given in which one could have come.
  game->wait(2s);
  EXPECT_FALSE(shows("moreAppsIcon"));
  EXPECT_EQ(timesRequested(dataPath), 0);
}

}  // namespace
}  // namespace jumblix

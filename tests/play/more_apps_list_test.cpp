/*
 * Opens the list of apps and checks its layout, its scrolling, and what each touch leads to. Store
 * links and videos on the web go through the parents' gate before an address is opened, while
 * splishkin's video plays in the game without it. The tests therefore pass the gate or dismiss it
 * after a tap, and then compare opened(), which keeps the addresses opened since the launch.
 * Offline, an alert takes the place of both store and video.
 */
#include "platform/video/video.hpp"
#include "play/online_test.hpp"

namespace jumblix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MoreAppsList : public OnlineTest {
protected:
  double rowY(const std::string& app) const { return shown("row " + app).y; }
  double listY() const { return shown("appList").y; }
  double bannerX(const std::string& app) const { return centreOf("banner " + app).x; }
  // Null when no node has the video's address, as dynamic_cast passes a null pointer on, so it
  // also tells whether the video is there at all.
  const Video* video() const { return dynamic_cast<const Video*>(game->find(videoAddress)); }
  void passGateAndWait() {
    passGate();
    game->wait(1s);
  }
  void watchVideo() {
    tapInRow("splishkin", "watchVideo");
    game->wait(500ms);
  }
};

TEST_F(MoreAppsList, ThisAppComesFirstAndBundlesLastAndAVisitLeavesNothingBehind) {
  SKIP_UNLESS_REACHABLE(server);
  options.profile.pixels = smallScreen;
  launchToList();
  // The first row lies at 750. std::exchange hands out the current value and then adds 320, so the
  // rows are expected at 750, 1070, 1390, 1710 and 2030, and the bundle at 2470, which is 120
  // beyond the next step of 2350.
  double y = 600 + 40 + 110;
  for (const char* app : {"jumblix", "mossimoo", "tootlebee", "zoomelo", "splishkin"}) {
    EXPECT_EQ(rowY(app), std::exchange(y, y + 320)) << app;
  }
  EXPECT_EQ(rowY("toybox"), y + 120);

  // Taken with the list open, to be compared with the same screen after a video, a way home and a
  // second visit.
  const Counts before = game->counts();
  watchVideo();
  pressBackKey();
  game->wait(1s);
  goHome();
  openList();
  EXPECT_EQ(game->counts(), before);
}

TEST_F(MoreAppsList, TheListFlingsWithinItsRangeAndTheBannersPageOnTheirOwn) {
  SKIP_UNLESS_REACHABLE(server);
  launchToList();
  const double top = listY();
  EXPECT_NEAR(bannerX("mossimoo"), 1024, 1);
  game->drag({1400, 400}, {900, 300});
  game->wait(2s);
  EXPECT_NEAR(bannerX("tootlebee"), 1024, 1);
  EXPECT_EQ(listY(), top);

  // The finger goes 30 up and then the given distance. With 10 and a frame at rest before it
  // lifts, the list moves 40 and stops; without that frame it lifts while moving, and the list
  // glides 200 beyond its 40. The last wait lets a glide end before the next stroke.
  const auto stroke = [&](double distance, int framesAtRest) {
    game->down({150, 1200});
    game->move({150, 1170});
    game->move({150, 1170 - distance});
    game->step(framesAtRest);
    game->up({150, 1170 - distance});
    game->wait(2100ms);
  };
  stroke(10, 1);
  EXPECT_DOUBLE_EQ(listY(), top - 40);
  stroke(10, 0);
  EXPECT_DOUBLE_EQ(listY(), top - 80 - 200);
  stroke(300, 0);
  EXPECT_DOUBLE_EQ(shown("appList").contentBounds().bottom, 1536 + 25);
  stroke(-300, 0);
  EXPECT_EQ(listY(), top);
  EXPECT_FALSE(shows("parentLock"));
}

TEST_F(MoreAppsList, EveryWayOutLeadsThroughTheGate) {
  SKIP_UNLESS_REACHABLE(server);
  launchToList();
  const std::pair<std::function<void()>, std::string> ways[] = {
      {[&] { tap("banner mossimoo"); }, "https://store.example/ios/app?id=mossimoo"},
      {[&] { tapInRow("jumblix", "storeButton"); }, "https://store.example/ios/app?id=jumblix"},
      {[&] { tapInRow("tootlebee", "tootlebee_1.png"); },
       "https://store.example/ios/app?id=tootlebee"},
      {[&] { tapInRow("zoomelo", "watchVideo"); }, "https://videos.example/watch?v=zoomelo"}};
  // Grows by one address a round, as opened() is not emptied. The first half of each round checks
  // that turning back at the gate adds nothing.
  std::vector<std::string> expected;
  for (const auto& [touch, address] : ways) {
    touch();
    game->wait(1s);
    ASSERT_TRUE(shows("parentLock")) << address;
    pressBackKey();
    game->wait(1s);
    ASSERT_TRUE(isIn(SceneID::moreApps));
    EXPECT_EQ(opened(), expected);

    touch();
    passGateAndWait();
    expected.push_back(address);
    EXPECT_EQ(opened(), expected);
  }
}

TEST_F(MoreAppsList, TheHomeIconLeavesAnOpenGateBehind) {
  SKIP_UNLESS_REACHABLE(server);
  launchToList();
  tap("banner mossimoo");
  game->wait(300ms);
  goHome();
  openList();
  tap("banner mossimoo");
  passGateAndWait();
  // One address and not two: the gate left open on the way home must not answer as well.
  EXPECT_EQ(opened().size(), 1);
}

TEST_F(MoreAppsList, LinksThatAreNotOfTheWebDoNothing) {
  SKIP_UNLESS_REACHABLE(server);
  catalogue["directLink_ios"] = "file:///etc/passwd";
  catalogue["apps"]["mossimoo"]["ios"]["appStoreLink"] = "--help; rm -rf ~";
  catalogue["apps"]["mossimoo"]["bannerGraphicLink"] = "javascript:alert(1)";
  catalogue["apps"]["splishkin"]["ios"]["videoLink"] = "file:///home/movie.mp4";
  publish();
  launchToList();
  tap("banner mossimoo");
  tapInRow("mossimoo", "storeButton");
  game->wait(1s);
  EXPECT_FALSE(shows("parentLock"));
  EXPECT_THAT(opened(), IsEmpty());
  // The button left is zoomelo's, as splishkin loses its own with its link.
  EXPECT_EQ(game->findAll("watchVideo").size(), 1);
}

TEST_F(MoreAppsList, WithoutAConnectionAnAlertTakesThePlaceOfStoreAndVideo) {
  options.profile.offline = true;
  for (const char* platform : {"linux", "android"}) {
    runOn(platform, "google");
    launchToList();
    tapInRow("zoomelo", "storeButton");
    passGateAndWait();
    EXPECT_TRUE(shows("Warning"));
    tap("Ok");
    watchVideo();
    // One alert for the store, after the gate, and one for the video, which has no gate.
    EXPECT_EQ(game->journaled(Journal::Type::alert).size(), 2);
    EXPECT_FALSE(shows("videoWindow"));
    EXPECT_THAT(opened(), IsEmpty());
  }
}

TEST_F(MoreAppsList, TheBackKeyClosesTheAlertAsItsButtonWouldAndThenGoesOn) {
  options.profile.offline = true;
  // Backspace on a desktop, and a phone's own back key.
  for (const auto& [platform, store] : {std::pair{"linux", "none"}, {"android", "google"}}) {
    runOn(platform, store);
    launchToList();
    tap("Try it");
    passGateAndWait();
    ASSERT_TRUE(shows("Warning")) << platform;
    pressBackKey();
    game->wait(1s);
    EXPECT_FALSE(shows("Warning")) << platform;
    EXPECT_TRUE(isIn(SceneID::moreApps));
    pressBackKey();
    game->wait(1s);
    EXPECT_TRUE(isIn(SceneID::home)) << platform;
  }
}

TEST_F(MoreAppsList, TheWheelScrollsTheListButNotBehindTheGate) {
  SKIP_UNLESS_REACHABLE(server);
  launchToList();
  const double top = listY();
  // A turn is worth 400. The second comes while the first still glides and is added to where that
  // would end, not to where the list is just then, which makes 800 in all.
  game->wheel({150, 1200}, -1);
  game->wheel({150, 1200}, -1);
  game->wait(2s);
  EXPECT_DOUBLE_EQ(listY(), top - 800) << "a turn during a glide goes on from its end";
  game->wheel({150, 1200}, -100);
  game->wait(2s);
  EXPECT_DOUBLE_EQ(shown("appList").contentBounds().bottom, 1536 + 25);
  game->wheel({1024, 300}, 100);
  game->wait(2s);
  EXPECT_EQ(listY(), top);

  tap("banner mossimoo");
  game->wait(1s);
  ASSERT_TRUE(shows("parentLock"));
  game->wheel({150, 1200}, -1);
  game->wait(2s);
  EXPECT_EQ(listY(), top);
}

TEST_F(MoreAppsList, TheVideoLoopsInItsWindowWithoutTheGate) {
  SKIP_UNLESS_REACHABLE(server);
  launchToList();
  watchVideo();
  ASSERT_TRUE(video());
  EXPECT_EQ(video()->position(), (Point{1024, 768}));
  EXPECT_TRUE(shows("spinner"));
  game->wait(5s);
  EXPECT_FALSE(shows("spinner"));
  EXPECT_TRUE(video()->isPlaying());
  // More than five seconds after the tap the time played is still below two, so the video has
  // started over, and the single request shows that it did so without loading again.
  EXPECT_LT(video()->currentTime(), 2s);
  EXPECT_EQ(timesRequested("/more-apps/videos/"), 1);

  tapInRow("splishkin", "storeButton");
  game->wait(300ms);
  EXPECT_FALSE(shows("parentLock"));
  tap("closeVideo");
  EXPECT_FALSE(video());
  game->wait(300ms);
  EXPECT_FALSE(shows("videoWindow"));

  // Closed before its spinner has stopped, and then left while it plays.
  const int timers = game->counts().timers;
  watchVideo();
  pressBackKey();
  game->wait(300ms);
  EXPECT_EQ(game->counts().timers, timers);
  watchVideo();
  tapBackIcon();
  game->wait(300ms);
  EXPECT_FALSE(video());
  waitFor(SceneID::home);
}

TEST_F(MoreAppsList, AVideoThatDoesNotLoadLeavesTheSpinnerTurning) {
  SKIP_UNLESS_REACHABLE(server);
  server.serve("/more-apps/videos/splishkin.mp4", {.body = "no video"});
  launchToList();
  watchVideo();
  game->wait(3s);
  EXPECT_TRUE(shows("spinner"));
  tap("closeVideo");
  game->wait(300ms);
  EXPECT_FALSE(shows("videoWindow"));
}

TEST_F(MoreAppsList, OnIosTheReviewFormOpensAndVideosFillTheScreen) {
  SKIP_UNLESS_REACHABLE(server);
  runOn("ios", "apple");
  launchToList();
  tapInRow("jumblix", "storeButton");
  passGateAndWait();
  EXPECT_THAT(opened(),
              ElementsAre("https://store.example/ios/app?action=write-review&id=jumblix"));

  watchVideo();
  EXPECT_FALSE(shows("videoWindow"));
  tap("playOrPause");
  // Paused, the player stays for these five seconds. Set going again, it closes by itself within
  // the next five, so the video does not loop here.
  game->wait(5s);
  ASSERT_TRUE(shows("fullScreenPlayer"));
  tap("playOrPause");
  game->wait(5s);
  EXPECT_FALSE(shows("fullScreenPlayer"));
  watchVideo();
  tap("closePlayer");
  EXPECT_FALSE(video());
}

TEST_F(MoreAppsList, OnAndroidTheStoreHasItsOwnAppsAndLinks) {
  SKIP_UNLESS_REACHABLE(server);
  runOn("android", "google");
  launchToList();
  EXPECT_FALSE(shows("row toybox"));
  EXPECT_FALSE(shows("row jumblix_full"));
  tapInRow("jumblix", "storeButton");
  passGateAndWait();
  EXPECT_THAT(opened(), ElementsAre("https://store.example/google/app?id=jumblix"));
  watchVideo();
  EXPECT_TRUE(shows("videoWindow"));
}

}  // namespace
}  // namespace jumblix

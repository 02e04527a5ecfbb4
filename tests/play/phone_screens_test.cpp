/*
 * Checks that the menus' corner buttons keep to the visible edges when Android's bars go, and move
 * inwards for a notch. The edges are asked of the running game at the moment of the check, so the
 * expected places follow each change of size.
 */
#include "platform/device/device.hpp"
#include "play/online_test.hpp"

namespace jumblix {
namespace {

class PhoneScreens : public OnlineTest {
protected:
  double leftEdge() const { return game->platform.device.visibleArea().left; }
  double rightEdge() const { return game->platform.device.visibleArea().right; }
  // The node must be on the screen, as the result of the search is used unchecked.
  Point placeOf(std::string_view what) const { return game->find(what)->localToContent(); }
  long timesImmersed() const {
    return std::ranges::count(game->journaled(Journal::Type::log), "Immersive mode");
  }
};

TEST_F(PhoneScreens, TheMenusSpreadOverTheRoomThatAndroidsBarsLeave) {
  runOn("android", "google");
  options.profile.pixels = {1794, 1080};
  launch();
  game->platform.device.resize(wideScreen);
  waitFor(SceneID::home);
  EXPECT_NEAR(placeOf("settings.png").x, rightEdge() - 120, 0.01);
  openList();
  EXPECT_NEAR(placeOf("backIcon").x, leftEdge() + 120, 0.01);

  // The back icon also follows every later change.
  game->platform.device.resize({1794, 1080});
  EXPECT_NEAR(placeOf("backIcon").x, leftEdge() + 120, 0.01);

  const long before = timesImmersed();
  game->runtime.suspend();
  game->runtime.resume();
  goHome();
  EXPECT_EQ(timesImmersed(), before + 2);
}

TEST_F(PhoneScreens, AnOldAndroidKeepsItsBars) {
  runOn("android", "google");
  // Has to come after runOn, which sets version 9.0.
  options.profile.version = "4.3.1";
  launchToHome();
  EXPECT_EQ(timesImmersed(), 0);
}

TEST_F(PhoneScreens, ANotchMovesTheCornerButtonsInwards) {
  runOn("ios", "apple");
  options.profile.pixels = {2436, 1125};
  // Launches a new game, so a second call picks up the safe area set in between.
  const auto measure = [&] {
    launchToHome();
    waitForIcon();
    std::array<Point, 4> places{placeOf("settings.png"), placeOf("moreAppsIcon")};
    openList();
    places[2] = placeOf("backIcon");
    goHome();
    tap("settings.png");
    waitFor(SceneID::settings);
    places[3] = placeOf("icon_white_corner_empty.png");
    return places;
  };
  const auto plain = measure();
  // The edges are those of the game that the first measurement has left running, so this can't
  // move above it.
  options.profile.safeArea = Rect{leftEdge() + 180, 0, rightEdge() - 180, 1450};
  const auto notched = measure();

  // In the order of the places measured: the back icon, for one, has to move 40 to the right and
  // not up or down.
  constexpr std::array<Point, 4> shifts{{{-20, 0}, {15, -20}, {40, 0}, {50, 50}}};
  for (std::size_t i = 0; i < shifts.size(); ++i) {
    EXPECT_NEAR((notched[i] - plain[i] - shifts[i]).length(), 0, 0.01) << i;
  }
}

}  // namespace
}  // namespace jumblix

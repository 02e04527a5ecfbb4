/*
 * Checks what the device tells the game about its screen and language, which addresses it opens,
 * and how an alert holds back input. Screens and locale names are checked from tables, while the
 * alert is worked with simulated taps, wheel turns and keys whose effects are gathered in one
 * string.
 */
#include "platform/device/alert.hpp"
#include "platform/display/shapes.hpp"
#include "support/platform_test.hpp"

namespace jumblix {
namespace {

using DeviceTest = PlatformTest;

TEST_F(DeviceTest, TheScreenDecidesVisibleAreaAndArtSet) {
  // The 2048 by 1536 content is fitted whole and the rest of the screen shows more around it. At
  // 1920 by 1080 the height decides: 1536 * 16 / 9 is 2730.667 wide, so 341.333 is added on either
  // side. The suffix follows the scale: 1280 / 2048 = 0.625 still takes the full images, but 952 /
  // 1536 = 0.62 takes the smaller ones.
  const struct {
    PixelSize pixels;
    Point topLeft;
    const char* suffix;
  } screens[] = {
      {{2048, 1536}, {0, 0}, ""},     {{1920, 1080}, {-341.333, 0}, ""},
      {{1280, 1024}, {0, -51.2}, ""}, {{1280, 952}, {-8.605, 0}, "-x05"},
      {{1024, 768}, {0, 0}, "-x05"},
  };
  for (const auto& [pixels, topLeft, suffix] : screens) {
    const Device device({.pixels = pixels}, {}, platform.journal, {});
    EXPECT_NEAR(device.visibleArea().left, topLeft.x, 0.001);
    EXPECT_NEAR(device.visibleArea().top, topLeft.y, 0.001);
    EXPECT_EQ(device.imageSuffix(), suffix) << pixels.width;
  }
}

TEST(Locale, InterfaceLanguagesCarryTheirScript) {
  // The encoding after the dot and the modifier after the at sign are dropped, and C falls back to
  // American English.
  for (const auto& [name, tag] : std::map<std::string, std::string>{{"zh_CN.UTF-8", "zh-hans-cn"},
                                                                    {"zh_TW", "zh-hant-tw"},
                                                                    {"en_GB", "en-gb"},
                                                                    {"de_DE@euro", "de-de"},
                                                                    {"fi", "fi"},
                                                                    {"C.UTF-8", "en-us"}}) {
    EXPECT_EQ(Locale::fromName(name).interfaceLanguage, tag);
  }
}

TEST_F(DeviceTest, OnlyWebAddressesAreOpened) {
  for (const char* address :
       {"file:///etc/passwd", "--help", "https://a b", "https://a.example/"}) {
    platform.device.openAddress(address);
  }
  EXPECT_EQ(journaled(Journal::Type::open), std::vector<std::string>{"https://a.example/"});
}

TEST_F(DeviceTest, AnAlertTakesAllInputUntilAButtonOrTheBackKeyDismissesIt) {
  std::string story;
  const auto alert = [&] {
    showAlert(platform,
              {.message = "Well?",
               .buttons = {"No", "Yes"},
               .onDismiss = {life, [&](int button) { story += std::to_string(button); }}});
  };
  Rectangle& below = root.add<Rectangle>(Point{}, Size{9000, 9000});
  // Appending leaves the story non-empty, so the handler returns true.
  below.tap.set(life, [&](const TapEvent&) { return !(story += " tap").empty(); });
  below.wheel.set(life, [&](const WheelEvent&) { return !(story += " wheel").empty(); });
  platform.device.keys.connect(life, [&](KeyEvent) { story += " key"; });

  alert();
  tap({10, 10});
  wheel({10, 10}, 1);
  runtime.postKey({KeyEvent::Key::other, KeyEvent::Phase::up});
  step();
  // This point lies on the second button. Buttons count from 1, so the story gets a 2, and the tap
  // after it reaches the rectangle again.
  tap({1300, 830});
  tap({10, 10});

  alert();
  postBackKey();
  step();
  postBackKey();
  step();
  EXPECT_EQ(story, "2 tap1 key key") << "the back key works the first button, and then goes on";
}

}  // namespace
}  // namespace jumblix

#pragma once

#include <nlohmann/json.hpp>

#include "characters/ids.hpp"
#include "platform/core/strings.hpp"
#include "platform/input/touch_router.hpp"
#include "platform/scenes/scenes.hpp"
#include "play/appliance_test.hpp"
#include "player/monkey.hpp"

namespace jumblix {

/// A scenario for the monkey. JUMBLIX_SHAKE=N makes each N times as long, and JUMBLIX_SHAKE_SEED
/// gives it other touches.
class ShakenTest : public ApplianceTest {
protected:
  ShakenTest() { options.profile.pixels = smallScreen; }

  /// Some child on some tablet.
  Progress anyProgress() {
    constexpr std::array<PixelSize, 4> screens{
        {{1024, 768}, {1920, 1080}, {1260, 540}, {800, 640}}};
    options.profile.pixels = random.pick(screens);
    options.seed = random.upTo(1'000'000);
    return {.character = charNum(random.pick(allCharIDs)),
            .weight = random.real(0, 100),
            .allCharacters = true,
            .allFoods = random.oneIn(2),
            .allSports = true,
            .skipDemo = random.oneIn(2)};
  }

  /// Stops early once the game has ended or the monkey has left the `scene` that it began in.
  int shake(int frames, SceneID scene = SceneID::game) {
    Monkey monkey(*game, random.upTo(1'000'000));
    const bool within = isIn(scene);
    int frame = 0;
    for (; frame < frames && !game->runtime.ended() && (!within || isIn(scene)); ++frame) {
      monkey.step();
    }
    if (random.oneIn(2)) monkey.liftAllFingers();
    return frame;
  }

  void tapIfShown(std::string_view what) {
    if (game->find(what)) tap(what);
  }

  /// By the back key alone; on a tablet that has no such key, by the icon, once the alert's button
  /// or the player's close button has been tapped.
  void expectWayHome() {
    game->platform.touches.cancelAll();
    const bool hasBackKey = options.profile.platform != "ios";
    for (int press = 0; press < 30 && !isIn(SceneID::home); ++press) {
      if (hasBackKey) {
        pressBackKey();
      } else {
        for (const char* button : {"OK", "Ok", "closePlayer", "backIcon"}) tapIfShown(button);
      }
      game->wait(1s);
    }
    EXPECT_TRUE(isIn(SceneID::home)) << "stuck in " << game->platform.scenes.currentName();
  }

  static int setting(const char* name) {
    const char* text = std::getenv(name);
    return parseNumber<int>(text ? text : "").value_or(1);
  }

  const int length = setting("JUMBLIX_SHAKE");
  const Json oddities = Json::parse(R"([null, true, -1, 0, 0.5, 7, 99, 1e308, -1e308, "", "x", [],
                                        {}, [[]], 18446744073709551615])");
  Random random{static_cast<std::uint64_t>(setting("JUMBLIX_SHAKE_SEED"))};
};

}  // namespace jumblix

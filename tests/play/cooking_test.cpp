/*
 * Runs the microwave, oven, pan and pot in game time and checks when a food cooks, what its steam
 * looks like and how the pot's water and foods move. Cooking is read from the food itself, while
 * doors and lamps are recognised by the names of the frames on show. The steam checks compare two
 * captures of one frame, with and without the steam. Many waits are tuned to the length of a run
 * or a door's movement, so a change to those timings shows up here.
 */
#include <algorithm>
#include <cmath>
#include <numeric>

#include <gmock/gmock.h>

#include "foundation/screen_dims.hpp"
#include "platform/liquid/liquid.hpp"
#include "platform/particles/emitter.hpp"
#include "platform/render/bitmap.hpp"
#include "play/appliance_test.hpp"

namespace jumblix {
namespace {

using kitchen::FoodPtr;

class Cooking : public ApplianceTest {
protected:
  bool shows(std::string_view frame) const { return game->find(frame) != nullptr; }
  // The second point is a way relative to the first, so {-150, 0} drags 150 units to the left.
  void swipe(Point from, Point way) { game->drag(from, from + way, 4); }
  /// Of a food's steam within an area in content units: white, and nowhere darker than what lies
  /// behind it.
  void expectWhiteSteam(const kitchen::Food& food, const Rect& area, std::string_view when);
  /// The same as it starts to heat, while it heats, after the bell that puts out this lamp, and a
  /// while after that.
  void expectWhiteSteamThroughARun(const kitchen::Food& food, const Rect& area,
                                   std::string_view lamp);
};

TEST_F(Cooking, TheMicrowaveRunsFiveSecondsBehindItsShutDoor) {
  enterKitchen();
  const FoodPtr fish = zoomIn(ID::microwave, "fish");
  EXPECT_TRUE(shows("microwave-light-on"));
  game->wait(4500ms);
  EXPECT_TRUE(fish->cooking.isCooking);
  // Puts the end of the run between 4.5 and 5.2 seconds after the zoom.
  game->wait(700ms);
  EXPECT_FALSE(fish->cooking.isCooking);
  EXPECT_EQ(timesPlayed("microwave/off_bell.mp3"), 1);

  tap("microwave-switch");
  // The door is still shut, so the switch starts a run at once. Further down, with the door open,
  // cooking begins only after the door has had time to shut.
  EXPECT_TRUE(fish->cooking.isCooking);
  swipe(mouthOf(ID::microwave), {-150, 0});
  EXPECT_FALSE(fish->cooking.isCooking);
  game->wait(600ms);
  EXPECT_TRUE(shows("microwave-door0015"));

  tap("microwave-switch");
  EXPECT_FALSE(fish->cooking.isCooking);
  game->wait(600ms);
  EXPECT_TRUE(fish->cooking.isCooking);

  carry("apple", abovePlate);
  EXPECT_FALSE(fish->cooking.isCooking) << "the door opens for the next food";
}

TEST_F(Cooking, TheMicrowaveTakesNoFoodWhileItHandsBack) {
  enterKitchen();
  const FoodPtr fish = zoomIn(ID::microwave, "fish");
  const FoodPtr apple = carry("apple", mouthOf(ID::microwave));
  game->wait(200ms);
  // The apple still holds the first touch, so the switch is pressed with a second one. The first
  // is released only after the back key, when the microwave must no longer take the apple in.
  game->down(centreOf("microwave-switch"), 2);
  game->up(centreOf("microwave-switch"), 2);
  game->wait(600ms);
  pressBackKey();
  game->up(mouthOf(ID::microwave));
  EXPECT_FALSE(apple->inActivity);

  game->wait(4s);
  EXPECT_TRUE(zoomedOut());
  EXPECT_TRUE(fish->exists());
}

/// The share of light that the eye sees in a colour, from 0 for black to 1 for white.
double luminance(Pixel pixel) {
  // Undoes the sRGB curve, since the weights below hold for linear light: a value of 128 is about
  // 0.22 of full light, not half. The weights add up to 1, which makes white exactly 1.
  const auto linear = [](std::uint8_t value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(pixel.r) + 0.7152 * linear(pixel.g) + 0.0722 * linear(pixel.b);
}

struct SteamContrast {
  /// Of the brightest quarter of the steam against what lies behind those pixels, as the eye
  /// compares them: (lighter + 0.05) / (darker + 0.05).
  double core = 0;
  /// The share of its pixels that are darker than what lies behind, as a grey edge is.
  double darker = 0;
};

/// Within the area, the food's own box left out: the picture with the steam against the same frame
/// without it.
SteamContrast contrastOf(const Bitmap& steamy, const Bitmap& plain, const Rect& area,
                         const Rect& food) {
  std::vector<double> ratios;
  for (int y = int(area.top); y < int(area.bottom); ++y) {
    for (int x = int(area.left); x < int(area.right); ++x) {
      const Pixel s = steamy.at(x, y);
      const Pixel b = plain.at(x, y);
      if (food.contains({double(x), double(y)})) continue;
      // A pixel counts as steam when at least one channel differs by 10 or more; a largest
      // difference of 9 is passed over.
      if (std::max({std::abs(s.r - b.r), std::abs(s.g - b.g), std::abs(s.b - b.b)}) < 10) continue;
      // Always steam over background, so a ratio below 1 marks a pixel that the steam makes
      // darker.
      ratios.push_back((luminance(s) + 0.05) / (luminance(b) + 0.05));
    }
  }
  // Without any steam the core stays 0, which fails the check for a contrast of at least 2 instead
  // of passing unnoticed.
  if (ratios.empty()) return {};
  std::ranges::sort(ratios);
  // Of 10 sorted ratios this starts at index 7 and averages the last three. A single ratio starts
  // at index 0, so the range is never empty.
  const auto brightest = ratios.begin() + std::ptrdiff_t(ratios.size() * 3 / 4);
  // Ratios from 0.97 up to 1 are let through as too slight to be a grey edge.
  const auto darker = double(std::ranges::count_if(ratios, [](double r) { return r < 0.97; }));
  return {.core = std::accumulate(brightest, ratios.end(), 0.0) / double(ratios.end() - brightest),
          .darker = darker / double(ratios.size())};
}

void Cooking::expectWhiteSteam(const kitchen::Food& food, const Rect& area, std::string_view when) {
  SCOPED_TRACE(when);
  const Bitmap steamy = game->capture();
  // No game step may come between the two captures, or other movement would be taken for steam.
  // The steam is shown again afterwards because callers go on with the same food.
  food.cooking.steam->visible = false;
  const Bitmap plain = game->capture();
  food.cooking.steam->visible = true;
  // Areas arrive in content units, but the bitmaps are read by pixel.
  const double scale = steamy.width / fullW;
  const auto inPixels = [scale](Rect r) {
    return Rect{r.left * scale, r.top * scale, r.right * scale, r.bottom * scale};
  };
  const SteamContrast steam =
      contrastOf(steamy, plain, inPixels(area), inPixels(food.node().contentBounds()));
  EXPECT_GE(steam.core, 2);
  // Of 500 steam pixels, at most 10 may be darker.
  EXPECT_LE(steam.darker, 0.02);
}

void Cooking::expectWhiteSteamThroughARun(const kitchen::Food& food, const Rect& area,
                                          std::string_view lamp) {
  game->wait(500ms);
  expectWhiteSteam(food, area, "as it starts to heat");
  game->wait(1500ms);
  expectWhiteSteam(food, area, "while it heats");
  // The lamp has to be lit when the run begins: if it were already out, this wait would end at
  // once and the later checks would look at the wrong moment.
  waitUntil([&] { return !shows(lamp); }, "the bell");
  game->wait(500ms);
  expectWhiteSteam(food, area, "after the bell");
  game->wait(2000ms);
  expectWhiteSteam(food, area, "a while after the bell");
}

// Both art sets, on screens where content units are pixels or half of them.
constexpr PixelSize bothArtSets[] = {{2048, 1536}, {1024, 768}};

TEST_F(Cooking, InTheMicrowaveSteamIsWhiteAgainstTheInsideLitAndDark) {
  for (const PixelSize screen : bothArtSets) {
    SCOPED_TRACE(screen.width);
    // Set before the kitchen is entered, which happens anew for each screen.
    options.profile.pixels = screen;
    enterKitchen();
    const FoodPtr fish = zoomIn(ID::microwave, "fish");
    expectWhiteSteamThroughARun(*fish, shown("microwave-inside-lit").contentBounds(),
                                "microwave-light-on");
  }
}

TEST_F(Cooking, InTheOvenSteamIsWhiteThroughItsGlassLitAndDarkAndWithTheDoorOpen) {
  for (const PixelSize screen : bothArtSets) {
    SCOPED_TRACE(screen.width);
    options.profile.pixels = screen;
    enterKitchen();
    const FoodPtr fish = zoomIn(ID::oven, "fish");
    // Its inside, in the oven's coordinates, where the base lies at (747, -652).
    const Rect inside =
        groupOf(ID::oven).toContent()(Rect{747 - 540, -652 - 280, 747 + 540, -652 + 286});
    // Before the conversion the rectangle runs from 207 to 1287 across and from -932 to -366 down.
    // It is converted after the zoom, so it fits the close-up.
    expectWhiteSteamThroughARun(*fish, inside, "oven-light-on");
    swipe(mouthOf(ID::oven), {0, 150});
    game->wait(500ms);
    ASSERT_TRUE(shows("oven-door0014"));
    expectWhiteSteam(*fish, inside, "with the door open");
  }
}

TEST_F(Cooking, TheOvenCooksOnAfterItsBellUntilItsDoorOpens) {
  enterKitchen();
  const FoodPtr bread = zoomIn(ID::oven, "bread");
  EXPECT_TRUE(shows("oven-glass-lit"));
  game->wait(5s);
  EXPECT_EQ(timesPlayed("oven/off_bell.mp3"), 1);
  EXPECT_FALSE(shows("oven-light-on"));
  // Unlike in the microwave, the bell and the lamp going out don't end the cooking here; opening
  // the door does.
  EXPECT_TRUE(bread->cooking.isCooking);

  swipe(mouthOf(ID::oven), {0, 150});
  EXPECT_FALSE(bread->cooking.isCooking);
  game->wait(400ms);
  swipe(groupOf(ID::oven).localToContent({747, -100}), {0, -150});
  game->wait(400ms);
  EXPECT_TRUE(bread->cooking.isCooking);

  game->tap(mouthOf(ID::oven));
  // Longer than a whole run, so a bell left over from the second run would have rung by now.
  game->wait(6s);
  EXPECT_EQ(timesPlayed("oven/off_bell.mp3"), 1) << "a run that is cut short has no bell";
}

TEST_F(Cooking, TheOvenHandsBackAlsoWhenItsDoorIsMoving) {
  enterKitchen();
  for (int frames = 0; frames < 16; ++frames) {
    SCOPED_TRACE(frames);
    const FoodPtr bread = zoomIn(ID::oven, "bread");
    game->tap(mouthOf(ID::oven));
    // Turns 0 to 7 leave while the door opens, after that many frames. Turns 8 to 15 let it open
    // first and leave while it shuts: turn 11 is 3 frames into shutting.
    if (frames >= 8) {
      game->wait(400ms);
      game->tap(groupOf(ID::oven).localToContent({747, -100}));
    }
    game->step(frames % 8);
    zoomOut();
    ASSERT_FALSE(bread->inActivity);
    ASSERT_TRUE(shows("oven-door0001"));
    bread->node().remove();
  }
}

TEST_F(Cooking, AFoodLiftedOutStopsCookingAndOnlyThePanKeepsIt) {
  enterKitchen();
  for (const ID id : {ID::pan, ID::pot}) {
    const FoodPtr fish = zoomIn(id, "fish");
    game->wait(1s);
    // Fixed at the close-up zoom, so the release after the zoom-out happens at the same place in
    // content units, wherever the appliance is by then.
    const Point beside = groupOf(id).localToContent({700, -650});
    carry(*fish, groupOf(id).localToContent({0, -650}));
    game->move(beside);
    game->wait(500ms);
    EXPECT_FALSE(fish->cooking.isCooking);
    game->move(mouthOf(id));
    game->wait(500ms);
    // Holding the fish over the mouth is enough to cook it again; it hasn't been let go.
    EXPECT_TRUE(fish->cooking.isCooking);
    game->move(beside);
    game->wait(500ms);

    zoomOut();
    game->up(beside);
    EXPECT_EQ(fish->exists(), id == ID::pan);
  }
}

TEST_F(Cooking, ThePotsWaterSplashesStaysInAndSettlesAtItsLine) {
  options.profile.pixels = {2520, 1080};  // The room's walls stand further out on a wide screen.
  enterKitchen();
  zoomIn(ID::pot);
  const auto nodes = game->nodes();
  const auto& water = dynamic_cast<const Liquid&>(**std::ranges::find_if(
      nodes, [](const Node* node) { return node->describe().kind == "liquid"; }));
  const std::size_t drops = water.drops().size();

  double highest = 0;
  for (int i = 1; i <= 5; ++i) {
    put("watermelon", groupOf(ID::pot).localToContent({0, -600}));
    for (int frame = 0; frame < 40; ++frame) {
      game->step();
      // Up is towards smaller y, so the highest splash is the smallest top seen in any frame.
      highest = std::min(highest, water.localBounds()->top);
    }
  }
  EXPECT_EQ(timesPlayed("pot/drop_food.mp3"), 5);
  EXPECT_LT(highest, -80);

  game->wait(3s);
  // As many drops as before the splashing: none may be lost over the rim.
  EXPECT_EQ(water.drops().size(), drops);
  const auto aboveLine = [&](double y) {
    return std::ranges::count_if(water.drops(), [y](const Drop& d) { return d.position.y < y; });
  };
  // Few drops may lie above 10 but more than 25 above 55, which puts the settled surface between
  // those heights. The second count includes the drops of the first.
  EXPECT_LT(aboveLine(10), 15);
  EXPECT_GT(aboveLine(55), 25);
}

TEST_F(Cooking, FoodsJumpInThePotUntilTheyAreTouched) {
  enterKitchen();
  const FoodPtr orange = zoomIn(ID::pot, "orange");
  const auto jumpsWithin = [&](Millis time) {
    // Upward speed is negative, so this waits for a clear leap and ignores small bobbing.
    return game->stepUntil([&] { return orange->velocity().y < -80; }, time);
  };
  game->wait(2s);
  EXPECT_TRUE(jumpsWithin(2s));
  game->tap(orange->node().localToContent());
  // Gives a jump that was under way at the tap time to die down before the check.
  game->wait(3s);
  EXPECT_FALSE(jumpsWithin(2s));
}

}  // namespace
}  // namespace jumblix

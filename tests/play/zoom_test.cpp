#include <gmock/gmock.h>

#include "foundation/screen_dims.hpp"
#include "kitchen/layout.hpp"
#include "platform/core/random.hpp"
#include "platform/time/clock.hpp"
#include "play/kitchen_test.hpp"

namespace jumblix {
namespace {

using kitchen::FoodPtr;
using testing::ElementsAre;
using testing::IsEmpty;

// On a 4:3 screen.
constexpr Point overBlender{484, 250};
constexpr Point overPot{164, 776};
constexpr Point overPan{484, 800};

class Zoom : public KitchenTest {
protected:
  /// Of the appliance's own group, which pictures may share a name with.
  const Node& appliance(std::string_view name) const {
    const auto nodes = game->nodes();
    return **std::ranges::find(nodes, name, &Node::myName);
  }
  double zoom() const { return appliance("n_counter").xScale; }

  void leaveZoom() {
    tapBackIcon();
    waitUntil([&] { return zoom() == 1; }, "the zoom-out", 3s);
  }
};

TEST_F(Zoom, ATapBringsEachApplianceToTheSamePlaceOnEveryScreen) {
  struct Case {
    std::string_view name;
    Point tap;
    Point origin;
    double scale;
  };
  const std::array<Case, 6> cases{{{"blender", overBlender, {711.6, 1235.2}, 0.96},
                                   {"microwave", {1300, 330}, {660, 1180}, 1},
                                   {"oven", {304, 1216}, {-95.55, 1548.8}, 1.025},
                                   {"pot", overPot, {692.4, 720.2}, 1.025},
                                   {"pan", overPan, {948.4, 780.1}, 1.025},
                                   {"cuttingBoard", {1300, 700}, {1062.4, 1233.6}, 1.04}}};

  for (const auto& [size, shift] : {std::pair(PixelSize{2048, 1536}, 0.0), {wideScreen, 80.0}}) {
    options.profile.pixels = size;
    enterKitchen();
    const Point atMouth = mouth();
    for (const Case& zoomed : cases) {
      SCOPED_TRACE(zoomed.name);
      const Node& group = appliance(zoomed.name);
      const Point home = group.localToContent();

      game->tap(zoomed.tap - Point{shift, 0});
      game->wait(1s);
      EXPECT_NEAR(group.localToContent().x, zoomed.origin.x, 1e-6);
      EXPECT_NEAR(group.localToContent().y, zoomed.origin.y, 1e-6);
      EXPECT_NEAR(group.toContent().a, zoomed.scale, 1e-6);
      EXPECT_GT(std::abs(mouth().x - halfW), 2000);
      EXPECT_GT(game->find("weightScale")->contentBounds().top, fullH - 20);

      leaveZoom();
      EXPECT_EQ(group.localToContent(), home);
      EXPECT_NEAR((mouth() - atMouth).length(), 0, 1e-6);
      game->wait(500ms);
    }
  }
}

TEST_F(Zoom, OnATallScreenTheCounterAndTheZoomedPotStayInView) {
  options.profile.pixels = {1400, 1400};
  enterKitchen();
  const double bottom = halfH + halfW;
  EXPECT_NEAR(centreOf("plate").y, bottom - 215, 1e-6);

  game->tap(appliance("pot").localToContent());
  game->wait(1s);
  EXPECT_NEAR(appliance("pot").localToContent().y, bottom - (fullH - 720.2), 1e-6);
}

TEST_F(Zoom, BackWaitsForTheZoomInAndIsIgnoredDuringTheZoomOut) {
  enterKitchen();
  const FoodPtr fish = put("fish", overPan);
  game->wait(300ms);
  pressBackKey();
  waitUntil([&] { return zoom() > 4.09; }, "the zoom-in to end", 1s);

  game->wait(500ms);
  pressBackKey();
  game->wait(3s);
  EXPECT_TRUE(isIn(SceneID::game));
  EXPECT_EQ(zoom(), 1);
  EXPECT_THAT(foodsInRoom(), ElementsAre(fish));
  EXPECT_NEAR(fish->node().y, 1290, 90);
  EXPECT_DOUBLE_EQ(fish->node().xScale, 1.2 * 0.65);

  // The request is not kept for the next zoom.
  game->tap(overPot);
  game->wait(3s);
  EXPECT_GT(zoom(), 4);
}

TEST_F(Zoom, AFoodThatFliesPastAnApplianceStartsNone) {
  enterKitchen();
  Point finger{700, 1000};
  const FoodPtr apple = carry("apple", finger);
  for (int frame = 0; frame < 6; ++frame) game->move(finger -= Point{90, 30});
  game->up(finger);
  game->wait(2s);
  EXPECT_EQ(zoom(), 1);
  EXPECT_TRUE(apple->exists());
}

TEST_F(Zoom, WhatIsHeldAtTheZoomInOrDroppedBesideTheApplianceFallsAway) {
  enterKitchen();
  const FoodPtr lying = put("bread", abovePlate);
  const FoodPtr held = carry("apple", {1100, 1050}, 2);
  game->tap(overBlender);
  game->wait(3s);
  EXPECT_FALSE(held->exists());
  game->up({1100, 1050}, 2);

  const FoodPtr missed = put("apple", {100, 1200});
  game->wait(3s);
  EXPECT_FALSE(missed->exists());

  leaveZoom();
  EXPECT_THAT(foodsInRoom(), ElementsAre(lying));
}

TEST_F(Zoom, AFoodHeldThroughTheZoomOutLandsOnTheCounter) {
  enterKitchen();
  game->tap(overPot);
  game->wait(1100ms);
  const FoodPtr apple = carry("apple", abovePlate, 2);
  EXPECT_GT(apple->node().xScale, 0.85);

  leaveZoom();
  game->up(abovePlate, 2);
  game->wait(3s);
  ASSERT_TRUE(apple->exists());
  EXPECT_NEAR(apple->node().y, 1290, 90);
  EXPECT_DOUBLE_EQ(apple->node().xScale, 1.2 * 0.65);
}

TEST_F(Zoom, ItEndsATrick) {
  enterKitchen();
  const Node& holder = *game->find("charHolder");
  const Point atMouth = mouth();
  do {
    put("garlic", atMouth);
  } while (!game->stepUntil([&] { return holder.rotation != 0; }, 3s));

  game->wait(500ms);
  game->tap(overPot);
  game->wait(1100ms);
  leaveZoom();
  EXPECT_EQ(holder.position(), kitchen::charHome);
  put("apple", atMouth);
  game->wait(300ms);
  EXPECT_THAT(foodsInRoom(), IsEmpty());
}

/// Three fingers that take, carry, throw and tap at random, and the back key now and then.
class Romp : public Zoom, public testing::WithParamInterface<int> {
protected:
  void romp(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      const FingerID id = random_.upTo(3);
      act(id, fingers_.at(id - 1));
      if (zoom() > 2 && random_.oneIn(120)) leaveZoomNow();
    }
    for (FingerID id = 1; id <= 3; ++id) game->up(fingers_.at(id - 1).at, id);
  }

  // A second request, while a door is still opening, would leave the room.
  void leaveZoomNow() {
    if (game->platform.clock.now() < nextBack_) return;
    nextBack_ = game->platform.clock.now() + 3s;
    pressBackKey();
  }

private:
  struct Finger {
    bool down = false;
    Point at;
    Point target;
  };

  /// Clear of the back icon.
  Point anywhere() { return {random_.real(0, 2300), random_.real(260, fullH)}; }

  void act(FingerID id, Finger& finger) {
    if (!std::exchange(finger.down, true)) {
      const kitchen::FoodList foods = foodsInRoom();
      const bool onFood = !foods.empty() && random_.oneIn(3);
      finger.at = onFood ? random_.pick(foods)->node().localToContent() : anywhere();
      finger.at.y = std::max(finger.at.y, 260.0);
      finger.target = random_.oneIn(4) ? Point{924, 560} : anywhere();
      game->down(finger.at, id);
    } else if (random_.oneIn(8)) {
      finger.down = false;
      random_.oneIn(6) ? game->cancel(finger.at, id) : game->up(finger.at, id);
    } else {
      game->move(finger.at += (finger.target - finger.at) * 0.6, id);
    }
  }

  Random random_{static_cast<std::uint64_t>(GetParam())};
  std::array<Finger, 3> fingers_;
  Millis nextBack_{};
};

TEST_P(Romp, LeavesAKitchenThatStillWorks) {
  if (GetParam() % 2 == 0) options.profile.pixels = smallScreen;
  enterKitchen({.character = charNum(allCharIDs.at(GetParam() % 6)), .allFoods = true});
  const Point atMouth = mouth();

  romp(6000);
  game->wait(4s);
  ASSERT_TRUE(isIn(SceneID::game));
  if (zoom() != 1) leaveZoom();
  game->wait(10s);
  waitForRest();

  for (const FoodPtr& food : foodsInRoom()) {
    EXPECT_TRUE(food->body() && food->touchEnabled && !food->inActivity) << food->id();
    EXPECT_NEAR(food->node().localToContent().y, 1280, 150) << food->id();
  }
  for (const FoodKind& kind : foodCatalogue()) EXPECT_NO_THROW(findInFridge(kind.id));
  const FoodPtr cake = put("cake", atMouth);
  game->wait(300ms);
  EXPECT_FALSE(cake->exists());
}

INSTANTIATE_TEST_SUITE_P(Seeds, Romp, testing::Range(1, 5));

}  // namespace
}  // namespace jumblix

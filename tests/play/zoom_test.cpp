/*
 * Zooms in on the kitchen's appliances and out again, and checks where everything ends up. A tap
 * on an appliance or a food put on it starts the zoom, and the back icon or key ends it. The
 * counter's scale tells the state: exactly 1 when zoomed out, above 4 at the pan and the pot. Most
 * tests change something just before or during a zoom and then look at which foods are left and
 * where they lie.
 */
#include <gmock/gmock.h>

#include "foundation/screen_dims.hpp"
#include "kitchen/layout.hpp"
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
    // The first star leads from the iterator to the pointer, the second to the node itself, which
    // outlives this local list.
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

  // On the wide screen the appliances stand 80 further left, so the blender is tapped at x 404
  // instead of 484. The zoomed places are the same for both.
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
      // The character has left the view sideways, and the scales have sunk below the lower edge.
      EXPECT_GT(std::abs(mouth().x - halfW), 2000);
      EXPECT_GT(game->find("weightScale")->contentBounds().top, fullH - 20);
      EXPECT_EQ(game->find("straw"), nullptr);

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
  // A square screen shows as much height as width, centred on halfH, so its lower edge is half a
  // width below the middle.
  const double bottom = halfH + halfW;
  EXPECT_NEAR(centreOf("plate").y, bottom - 215, 1e-6);

  game->tap(appliance("pot").localToContent());
  game->wait(1s);
  // The pot keeps its distance from the lower edge, not from the top: fullH - 720.2, as on the
  // other screens.
  EXPECT_NEAR(appliance("pot").localToContent().y, bottom - (fullH - 720.2), 1e-6);
}

TEST_F(Zoom, BackWaitsForTheZoomInAndIsIgnoredDuringTheZoomOut) {
  enterKitchen();
  const FoodPtr fish = put("fish", overPan);
  game->wait(300ms);
  // Comes in the middle of the zoom-in, which still runs to its end; only then does the zoom-out
  // begin.
  pressBackKey();
  waitUntil([&] { return zoom() > 4.09; }, "the zoom-in to end", 1s);

  game->wait(500ms);
  // Falls into the zoom-out. Were it obeyed, the game would leave the room for the home screen.
  pressBackKey();
  game->wait(3s);
  EXPECT_TRUE(isIn(SceneID::game));
  EXPECT_EQ(zoom(), 1);
  EXPECT_THAT(foodsInRoom(), ElementsAre(fish));
  EXPECT_NEAR(fish->node().y, 1290, 90);
  // Back to the size of a food on the counter, 1.2 * 0.65 = 0.78.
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
  // Six moves bring the finger from (700, 1000) to (160, 820), almost over the pot, but it is let
  // go at full speed.
  for (int frame = 0; frame < 6; ++frame) game->move(finger -= Point{90, 30});
  game->up(finger);
  game->wait(2s);
  EXPECT_EQ(zoom(), 1);
  EXPECT_TRUE(apple->exists());
}

TEST_F(Zoom, WhatIsHeldAtTheZoomInOrDroppedBesideTheApplianceFallsAway) {
  enterKitchen();
  const FoodPtr lying = put("bread", abovePlate);
  // Held by a second finger, so that another one can tap the blender meanwhile.
  const FoodPtr held = carry("apple", {1100, 1050}, 2);
  game->tap(overBlender);
  game->wait(3s);
  EXPECT_FALSE(held->exists());
  // The finger comes up after its food has already gone.
  game->up({1100, 1050}, 2);

  const FoodPtr missed = put("apple", {100, 1200});
  game->wait(3s);
  EXPECT_FALSE(missed->exists());

  // Only the bread, which lay on the plate throughout, is left.
  leaveZoom();
  EXPECT_THAT(foodsInRoom(), ElementsAre(lying));
}

TEST_F(Zoom, AFoodHeldThroughTheZoomOutLandsOnTheCounter) {
  enterKitchen();
  game->tap(overPot);
  // By now the zoom-in is over, so the apple is taken at its larger, zoomed size and has to shrink
  // again on the way out.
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

TEST_F(Zoom, AGlassThatIsInTheAirAtTheZoomInStaysInTheRoom) {
  enterKitchen();
  const Node& glass = *game->find("glassGroup");
  const double homeY = glass.y;
  Point finger = centreOf("glass");
  game->down(finger);
  // Throws the glass 330 to the left and 450 up, so that it is still flying when the blender is
  // tapped.
  for (int frame = 0; frame < 3; ++frame) game->move(finger -= Point{110, 150});
  game->up(finger);
  game->tap(overBlender);
  game->wait(3s);
  leaveZoom();
  EXPECT_NEAR(glass.y, homeY, 30);
}

TEST_F(Zoom, AFoodThatIsHighAboveThePanAtTheZoomOutLandsOnTheCounter) {
  enterKitchen();
  const FoodPtr fish = put("fish", overPan);
  game->wait(2s);
  // A negative y is above the top of the content.
  carry(*fish, {700, -400});
  leaveZoom();
  game->wait(3s);
  ASSERT_TRUE(fish->exists());
  EXPECT_NEAR(fish->node().y, 1290, 90);
}

TEST_F(Zoom, ItEndsATrick) {
  enterKitchen();
  const Node& holder = *game->find("charHolder");
  const Point atMouth = mouth();
  // Not every garlic starts a trick, so it is fed until the character turns.
  do {
    put("garlic", atMouth);
  } while (!game->stepUntil([&] { return holder.rotation != 0; }, 3s));

  // Half a second into the trick, the tap breaks it off.
  game->wait(500ms);
  game->tap(overPot);
  game->wait(1100ms);
  leaveZoom();
  EXPECT_EQ(holder.position(), kitchen::charHome);
  // Eaten at the old place, so the character is not only back there but takes food again.
  put("apple", atMouth);
  game->wait(300ms);
  EXPECT_THAT(foodsInRoom(), IsEmpty());
}

}  // namespace
}  // namespace jumblix

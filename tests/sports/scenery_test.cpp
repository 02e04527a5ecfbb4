/*
 * Tests the scenery that scrolls past and the props of the gym. A strip is a row of pieces inside
 * a group; the tests move the group by its x and call update(), which takes pieces from one end to
 * the other. Piece places are relative to the group, so they change only when a piece is moved,
 * not when the view is. Props are placed, reset and placed again to see that nothing of the first
 * use remains.
 */
#include <gmock/gmock.h>

#include "foundation/sprites/sheet_info.hpp"
#include "platform/display/shapes.hpp"
#include "platform/display/stage.hpp"
#include "platform/time/clock.hpp"
#include "sports/gym/gym_props.hpp"
#include "sports/kit/obj_list.hpp"
#include "sports/scenery/layers.hpp"
#include "support/foundation_test.hpp"

namespace jumblix::sports {
namespace {

using testing::ElementsAre;

class SceneryTest : public FoundationTest {
protected:
  // With minPieces at 1, coverW settles the number of pieces. Without a nextX each piece overlaps
  // the one before by 1, so pieces of 300 stand 299 apart.
  const Strip& addStrip(double pieceWidth, int minPieces = 1, double coverW = 1000,
                        NextPieceX nextX = {}) {
    const auto piece = [=](Group& parent) -> Node& {
      return parent.add<Rectangle>(Point{}, Size{pieceWidth, 10});
    };
    return strips.add(group, {.getPiece = piece,
                              .coverW = coverW,
                              .minPieces = minPieces,
                              .customGetNextPieceX = std::move(nextX)});
  }
  static std::vector<double> placesOf(const Strip& strip) {
    std::vector<double> places;
    for (const auto& piece : strip.pieces) places.push_back(piece->x);
    return places;
  }

  Group& group = platform.stage.root().addGroup();
  AdjustableTb strips;
};

TEST_F(SceneryTest, AStripRecyclesThePieceThatHasLeftAndCanBeReset) {
  const Strip& strip = addStrip(300);
  group.x = -330;
  strips.update();
  EXPECT_THAT(placesOf(strip), ElementsAre(0, 299, 598, 897));
  group.x = -331;
  strips.update();
  // One unit further the first piece counts as gone and goes to the end, at 897 + 299 = 1196.
  EXPECT_THAT(placesOf(strip), ElementsAre(299, 598, 897, 1196));
  strips.reset();
  EXPECT_THAT(placesOf(strip), ElementsAre(0, 299, 598, 897));
  // Four pieces would cover the 1000, but the minimum of 6 wins.
  EXPECT_EQ(addStrip(300, 6).pieces.size(), 6);
}

// Running and the bike glide back as the rider slows down, and the ground must not end in view.
TEST_F(SceneryTest, WhenTheViewGoesBackOnlyAStripWithoutGapsRunsBack) {
  const Strip& ground = addStrip(600, 1, 3000);
  // Steps of 700 with pieces of 600 leave gaps of 100.
  const Strip& bushes = addStrip(600, 1, 3000, [](const Node& piece) { return piece.x + 700; });
  group.x = -640;
  strips.update();
  EXPECT_THAT(placesOf(ground), ElementsAre(599, 1198, 1797, 2396, 2995, 3594));
  EXPECT_THAT(placesOf(bushes), ElementsAre(700, 1400, 2100, 2800, 3500));

  group.x = -570;
  strips.update();
  strips.update();
  // The last ground piece, at 3594, is back in front at 0. The second update must not send it off
  // again, or the strip would flicker between both states.
  EXPECT_THAT(placesOf(ground), ElementsAre(0, 599, 1198, 1797, 2396, 2995));
  EXPECT_THAT(placesOf(bushes), ElementsAre(700, 1400, 2100, 2800, 3500));
}

// Pieces of no width never add up to coverW, so filling has to stop after the first instead of
// going on for ever.
TEST_F(SceneryTest, APieceWithoutWidthEndsTheFilling) {
  EXPECT_EQ(addStrip(0).pieces.size(), 1);
}

TEST_F(SceneryTest, TheParksGroundNeverRunsOut) {
  SceneryLayers layers(services, strips, imagesOf({services, "sports/z_common/running.png"}));
  layers.createCloudsLayer(group);
  layers.createBackTreesAndPlayground(group);
  layers.createGreenLayer(group, {.startX = -1500});
  layers.createRoadLayer(group, {.startX = -1500});
  layers.createFrontLayer(group);
  EXPECT_THAT(journaled(Journal::Type::missing), testing::IsEmpty());

  for (; group.x > -40000; group.x -= 80) {
    strips.update();
    for (const Strip& strip : strips.strips()) {
      // Only strips whose id ends in "dot" have to cover the whole width; others may show gaps.
      if (!strip.id.ends_with("dot")) continue;
      ASSERT_LE(strip.pieces.front()->contentBounds().left, 0) << strip.id;
      ASSERT_GE(strip.pieces.back()->contentBounds().right, fullW) << strip.id;
    }
  }
}

TEST_F(SceneryTest, APropComesBackAsNewAndTheClockGoesOn) {
  GymProps props(services, group);
  Group& sport = group.addGroup();
  const Group& bars = *props
                           .placeGymGraphic("woodBar", sport,
                                            {.sc = 0.5, .hideShadow = true, .visibleOnDemo = true})
                           .asGroup();
  // Child 1 is the shadow, which hideShadow turned off. It has to be back below, where the same
  // bars are placed without that option.
  EXPECT_FALSE(bars.child(1).visible);

  // The reset comes before the sport's group is removed, and bars is still read afterwards: the
  // prop has to outlive the group it was placed in.
  props.resetAll();
  sport.remove();
  EXPECT_FALSE(bars.shown());
  EXPECT_FALSE(isVisibleOnDemo(bars));
  props.placeGymGraphic("woodBar", group, {.sc = 0.5});
  EXPECT_EQ(bars.xScale, 0.5);
  EXPECT_TRUE(bars.child(1).shown());

  wait(300s);
  const Group& clock = *props.placeGymGraphic("clock", group).asGroup();
  const TimeOfDay now = platform.clock.localTime();
  // At 15:20 the minute hand stands at 6 * 20 = 120 and the hour hand at 30 * 3 + 10 = 100.
  EXPECT_EQ(clock.child(3).rotation, 6 * now.minute);
  EXPECT_EQ(clock.child(4).rotation, 30 * (now.hour % 12) + now.minute / 2.0);

  props.placeGymGraphic("kettle_bar_3", group);
  props.placeGymGraphic("kettle_bar_4", group);
  // The two placements together must log exactly one error.
  EXPECT_THAT(journaled(Journal::Type::log),
              testing::Contains(testing::HasSubstr("ERROR")).Times(1));
}

}  // namespace
}  // namespace jumblix::sports

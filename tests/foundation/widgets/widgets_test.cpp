/*
 * Builds widgets under the shared `root` and reads back what the scene holds afterwards. The toast
 * and curtain tests hang on their order of calls: each `wait` adds to the ones before it, so
 * changing one moves every later check. The background and row tests look at bounds, child counts
 * and positions straight after building.
 */
#include <gmock/gmock.h>

#include "foundation/box.hpp"
#include "foundation/widgets/backgrounds.hpp"
#include "foundation/widgets/curtain.hpp"
#include "foundation/widgets/repeat_graphic.hpp"
#include "foundation/widgets/toast.hpp"
#include "support/foundation_test.hpp"

namespace jumblix {
namespace {

using testing::ElementsAre;
using Widgets = FoundationTest;

TEST_F(Widgets, AToastComesStaysAndGoesUndisturbed) {
  for (const ShowType type : {ShowType::fade, ShowType::slide}) {
    Toast& toast = createToastMessage(root, {.atLeftEdge = true, .showType = type});
    toast.show("Hello");
    // The first toast is still up at 2300 ms, so the second `show` neither replaces its text nor
    // prolongs it: it is gone by 2800 ms.
    wait(2300ms);
    toast.show("Too soon");
    EXPECT_EQ(toast.textObject().text(), "Hello");
    EXPECT_EQ(toast.position(), Point(575, 7));
    EXPECT_EQ(toast.alpha, 1);
    wait(500ms);
    EXPECT_FALSE(toast.isShown());
    EXPECT_EQ(toast.y, -210);
  }
}

TEST_F(Widgets, ACurtainBlocksOnlyWhileItCanBeSeen) {
  int taps = 0;
  addBox(root).tap.set(life, [&](const TapEvent&) { return ++taps > 0; });
  Curtain& curtain = createHideCurtain(root);
  curtain.hideContent({.instant = true});
  curtain.showContent({.delay = 100ms});
  wait(500ms);
  tap({1, 1});
  EXPECT_EQ(taps, 0);
  // The first tap, at 500 ms, was still blocked; this one, at 600 ms, must reach the box.
  wait(100ms);
  tap({1, 1});
  EXPECT_EQ(taps, 1);
}

TEST_F(Widgets, BackgroundsCoverTheScreen) {
  EXPECT_EQ(createBackground(root, Flip::vertically).contentBounds(), Rect(-2, -2, 2050, 1538));
  EXPECT_EQ(background_2columns(root, {"tile.png", {512, 500}}).contentBounds(),
            Rect(0, 0, 2048, 2000));
  EXPECT_EQ(background_2columns(root, {.size = {512, 500}, .rows = 3}).numChildren(), 6);
}

TEST_F(Widgets, ARowOfPiecesOverlapsAndMirrorsInPairs) {
  const auto row = [this](RepeatParams params, double Node::*field) {
    params.piece = [](Group& parent, int) -> Node& { return addBox(parent); };
    Group& group = root.addGroup();
    repeatGraphic(group, params);
    std::vector<double> values;
    for (const Handle<Node>& piece : group.children()) values.push_back(*piece.*field);
    return values;
  };
  // Pieces start 98 apart for as long as they start before 50 + 400: the fifth starts at 442, a
  // sixth would start at 540.
  EXPECT_THAT(row({.startX = 50, .totalWidth = 400}, &Node::x),
              ElementsAre(50, 148, 246, 344, 442));
  // Three pieces are asked for and four come, so that the last pair is complete.
  EXPECT_THAT(row({.flip = Mirroring::everySecond, .totalTimes = 3}, &Node::xScale),
              ElementsAre(1, -1, 1, -1));
  EXPECT_THAT(
      row({.placeInGroup = true, .afterPrevious = true, .density = {10, 10}, .totalTimes = 2},
          &Node::x),
      ElementsAre(48, 156));
}

}  // namespace
}  // namespace jumblix

/*
 * Scrolls one column by finger, arrow and request, and checks where it comes to rest. The list
 * starts at its maximum, y 100, and moves to lower values as the content goes up. Swipes add to
 * each other within a test, since nothing puts the list back between them.
 */
#include "foundation/scrolling/scrollable.hpp"

#include "foundation/box.hpp"
#include "platform/time/tweens.hpp"
#include "support/foundation_test.hpp"

namespace jumblix {
namespace {

constexpr Point onTopArrow{1000, 100};
constexpr Point onBotArrow{1000, 900};

/// A column that scrolls from y 100 up to y -900.
class Scrolling : public FoundationTest {
protected:
  // The lower end of the range is 100 + 1000 - 2000 = -900: the maximum plus the viewable area,
  // less the height of the column.
  Scrolling() {
    addBox(list, {300, 1000}, {200, 2000});
    scroller = &makeScrollable(
        list,
        {.axis = Axis::y, .max = 100, .viewableArea = 1000, .topArrow = top, .botArrow = bot});
  }

  /// Upwards by these steps; answers where the list comes to rest.
  double swipe(std::initializer_list<double> steps) {
    Point finger{300, 900};
    down(finger);
    for (const double by : steps) move(finger -= {0, by});
    up(finger);
    return rest();
  }

  double rest() {
    wait(1200ms);
    // A tween or frame listener left behind would mean that the list is still being moved, so its
    // y would not be final.
    EXPECT_EQ(platform.tweens.count() + platform.frames.count(), 0);
    return list.y;
  }

  Group& list = root.addGroup();
  Node& top = addBox(root, onTopArrow);
  Node& bot = addBox(root, onBotArrow);
  Scrollable* scroller;
};

TEST_F(Scrolling, AReleaseFlingsByTheLastStepWithinTheRange) {
  EXPECT_EQ(swipe({5, 10}), 85);
  EXPECT_EQ(swipe({50, 50}), -15);
  // The drag of 85 takes the list from -15 to -100, and the last step of 12 flings it 240 further.
  // The next swipe drags it to -540 and the release carries it to the end of the range.
  EXPECT_EQ(swipe({73, 12}), -340);
  EXPECT_TRUE(top.visible && bot.visible);
  EXPECT_EQ(swipe({200}), -900);
  EXPECT_FALSE(bot.visible);
}

TEST_F(Scrolling, AGlideTakesLongerTheFurtherItGoesAndATouchStopsIt) {
  scroller->goTo({.pos = 200.0});
  wait(766ms);
  EXPECT_EQ(platform.tweens.count(), 1);
  step();
  EXPECT_EQ(list.y, -100);

  scroller->goTo({ScrollEnd::end});
  step(2);
  const double caught = list.y;
  // The finger stays down, so the list has to stop because of the touch itself, not of a release.
  down({300, 500});
  EXPECT_EQ(rest(), caught);
}

TEST_F(Scrolling, SnapsToTheNearestBookmark) {
  scroller->bookmarks = {0, 240, 480};
  scroller->stopAtBookmarks = true;
  // A bookmark b rests at 100 - b, so these are 100, -140 and -380. Dragging 120 ends at -20,
  // exactly half way, and goes back to 100.
  EXPECT_EQ(swipe({60, 60}), 100);
  EXPECT_EQ(swipe({125, 125}), -140);
  EXPECT_EQ(swipe({300}), -380);
}

TEST_F(Scrolling, AHeldArrowScrollsEachFrameAndGlidesOn) {
  down(onBotArrow);
  step(29);
  // The press scrolls once and each of the 29 frames again, 30 times 20 in all. Letting go adds a
  // glide of 200, even with the finger off the arrow.
  EXPECT_EQ(list.y, -500);
  up({50, 50});
  EXPECT_EQ(rest(), -700);

  down(onTopArrow);
  cancel(onTopArrow);
  EXPECT_EQ(rest(), -480);
}

TEST_F(Scrolling, AnArrowHeldToTheEndLetsGo) {
  down(onBotArrow);
  wait(2s);
  EXPECT_FALSE(bot.visible);
  up(onBotArrow);
  EXPECT_EQ(rest(), -900);

  down(onTopArrow);
  step(9);
  EXPECT_EQ(list.y, -700);
}

TEST_F(Scrolling, ArrowAndDragTakeOverFromEachOther) {
  down({300, 900});
  down(onBotArrow, 2);
  move({300, 400});
  // The arrow has taken over: it scrolled by 20 at its press and by 20 at this move, while the 500
  // that the first finger travelled count for nothing.
  EXPECT_EQ(list.y, 60);
  down({300, 500}, 3);
  up(onBotArrow, 2);
  EXPECT_EQ(rest(), 60);
}

TEST_F(Scrolling, TakesOverATouchThatBeganOnAnItem) {
  addBox(list, {300, 700}).touch.set(life, [this](const TouchEvent& event) {
    // The drag is measured from the event handed over, at 780. The move to 680 therefore counts
    // 100, and the 20 before it are lost.
    if (event.phase == TouchPhase::moved) scroller->takeFocus(event);
    return true;
  });
  down({300, 800});
  move({300, 780});
  move({700, 680});
  EXPECT_EQ(list.y, 0);
}

TEST_F(Scrolling, ShortContentStaysPut) {
  scroller = &makeScrollable(
      list, {.axis = Axis::y, .max = 100, .viewableArea = 3000, .topArrow = top, .botArrow = bot});
  EXPECT_EQ(swipe({100, 50}), 100);
  EXPECT_FALSE(top.visible || bot.visible);
}

}  // namespace
}  // namespace jumblix

/*
 * Presses one button in the middle of the screen and watches its scale and the number of taps that
 * arrive. Feedback, tap handler and touch area are separate things attached to the same node, so
 * each test changes one of them and uses the others to see the effect.
 */
#include "foundation/touch/buttons.hpp"

#include "foundation/box.hpp"
#include "foundation/touch/feedback.hpp"
#include "foundation/touch/listeners.hpp"
#include "support/foundation_test.hpp"

namespace jumblix {
namespace {

constexpr Point centre{500, 500};

class Buttons : public FoundationTest {
protected:
  int taps = 0;
  Graphic& button =
      createButton(root, {.x = centre.x, .y = centre.y, .tap = {life, [this](const TapEvent&) {
                                                                  // The count is above 0 after the increase, so the
                                                                  // handler answers true each time.
                                                                  return ++taps > 0;
                                                                }}});
};

TEST_F(Buttons, GrowWhileHeldAndSpringBackEvenWhenTheFingerHasSlidOff) {
  addTouchFeedback(button);
  down(centre);
  wait(1s);
  EXPECT_EQ(button.xScale, 1.2);
  // The release happens away from the button. It still has to end the bounce, but it is no tap.
  move({900, 900});
  up({900, 900});
  step(2);
  EXPECT_LT(button.xScale, 1.05);
  wait(1s);
  EXPECT_EQ(button.yScale, 1);
  EXPECT_EQ(taps, 0);
}

TEST_F(Buttons, AQuickTapStillShowsTheWholeBounce) {
  for (const double pressed : {1.2, 0.9}) {
    Node& picture = addBox(root);
    addTouchFeedback(button, {.animObj = picture, .sc = pressed});
    // Press and release come together, yet the picture reaches its full pressed scale before it
    // goes back. The animation is on the picture, while the taps go to the button.
    tap(centre);
    wait(80ms);
    EXPECT_EQ(picture.xScale, pressed);
    wait(1s);
    EXPECT_EQ(picture.xScale, 1);
  }
  EXPECT_EQ(taps, 2);
}

TEST_F(Buttons, APressMayBeRefusedOrPlayTheBounceAlone) {
  int releases = 0;
  addTouchFeedback(button, {.beganCondition = {life, [] { return false; }},
                            .addCustomRelease = {life, [&] { ++releases; }}});
  tap(centre);
  step(3);
  EXPECT_EQ(button.xScale, 1);
  EXPECT_EQ(releases, 0);

  addTouchFeedback(button, {.pressReleaseTogether = true});
  // The finger is never lifted, so the return to 1 comes from the press alone.
  down(centre);
  wait(160ms);
  EXPECT_EQ(button.xScale, 1.2);
  wait(1s);
  EXPECT_EQ(button.xScale, 1);
}

TEST_F(Buttons, OnlyAKeptHandlerListensAgain) {
  removeTapListener(button, Handler::keep);
  removeTapListener(button);  // Not listening, so the kept handler stays.
  tap(centre);
  // Listening starts again with the handler that was kept. Further down removeTouchTapListener
  // drops it for good, so the same call has nothing to bring back and the count stays at 1.
  addTapListener(button);
  tap(centre);
  EXPECT_EQ(taps, 1);

  Node& cover = addBox(root, centre);
  addDummyTouchTap(cover);
  tap(centre);
  cover.remove();
  removeTouchTapListener(button);
  addTapListener(button);
  tap(centre);
  EXPECT_EQ(taps, 1);
}

TEST_F(Buttons, AreasWidenOrLimitWhereATouchCounts) {
  Group& group = createObjectGroupWIthDummyArea(addBox(root));
  group.setPosition({1000, 1000});
  group.tap.set(button.tap.handler());
  // The box ends 50 from its centre, and the area around it takes a tap at 70 but not at 80.
  tap({1070, 1000});
  tap({1080, 1000});
  EXPECT_EQ(taps, 1);

  const std::vector<Handle<Node>> area{button};
  const Point edge = centre + Point{50, 0};
  // A touch must lie in the first list, if that has nodes, and outside the second. A point on the
  // edge counts as inside for the first and as outside for the second.
  EXPECT_TRUE(touchableArea(edge, area, area));
  EXPECT_FALSE(touchableArea({0, 0}, area, {}));
  EXPECT_TRUE(touchableArea(edge, {}, area));
  EXPECT_FALSE(touchableArea(centre, {}, area));
}

}  // namespace
}  // namespace jumblix

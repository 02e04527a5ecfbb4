/*
 * Checks which nodes hear of a touch, in what order, and when a press becomes a tap. Listeners
 * write what they receive into one shared story, which a test compares as a whole, so both a
 * missing and a surplus event show. Most nodes lie on the same spot, which leaves the order in the
 * tree to decide who is in front. Some tests ask the stage's hit test directly instead.
 */
#include "platform/display/shapes.hpp"
#include "platform/input/touch_router.hpp"
#include "support/platform_test.hpp"

namespace jumblix {
namespace {

class TouchTest : public PlatformTest {
protected:
  static constexpr Point here{100, 100};
  static constexpr Point away{900, 900};

  Rectangle& square(Group& parent) { return parent.add<Rectangle>(here, Size{100, 100}); }

  /// Notes "a:b" for a touch that begins on a, and likewise m, e, c, and t for a tap.
  void listen(Node& node, const std::string& name, bool claims = true) {
    // The name and the claim are captured by copy, because the listener runs long after this call
    // has returned. The phase is used as an index into "bmec", so the letters must keep the order
    // of TouchPhase.
    node.touch.set(life, [=, this](const TouchEvent& event) {
      story_ += name + ':' + "bmec"[static_cast<int>(event.phase)] + ' ';
      return claims;
    });
    node.tap.set(life, [=, this](const TapEvent&) {
      story_ += name + ":t ";
      return claims;
    });
  }

  // Empties the story as it returns it, so each check sees only what happened since the last.
  std::string story() { return std::exchange(story_, {}); }

private:
  std::string story_;
};

TEST_F(TouchTest, EventsGoFrontToBackAndChildToParentUntilClaimed) {
  listen(square(root), "hidden");
  listen(square(root), "back");
  Group& group = root.addGroup();
  listen(group, "group", false);
  listen(square(group), "child", false);
  square(root);  // Without a listener it does not block.
  // The child and its group claim nothing, so the touch passes on to "back", which claims it, and
  // "hidden" hears nothing. The tap makes its own round after the end has made its.
  tap(here);
  EXPECT_EQ(story(), "child:b group:b back:b child:e group:e back:e child:t group:t back:t ");
}

TEST_F(TouchTest, ATapIsAPressOfAnyLengthThatStaysPut) {
  listen(square(root), "a");
  down(here);
  wait(5s);
  up(here + Point{19, 0});
  EXPECT_EQ(story(), "a:b a:e a:t ");

  down(here);
  // A distance of 19 still counts as staying put, but 30 does not, and coming back to the start
  // does not restore the tap.
  move(here + Point{30, 0});
  up(here);
  down(here);
  cancel(here);
  EXPECT_EQ(story(), "a:b a:m a:e a:b a:c ");
}

TEST_F(TouchTest, ATapNeverReachesWhatWasCoveredOrAbsentAtThePress) {
  listen(square(root), "under");
  Rectangle& cover = square(root);
  listen(cover, "cover");
  down(here);
  // The release reaches "under", which was covered at the press, and so it gets the end but no
  // tap.
  cover.remove();
  up(here);
  EXPECT_EQ(story(), "cover:b under:e ");

  down(here);
  // The new node in front claims the end. The tap still goes to "under", which was hit at both
  // press and release.
  listen(square(root), "late");
  up(here);
  EXPECT_EQ(story(), "under:b late:e under:t ");
}

TEST_F(TouchTest, WhatCannotBeSeenIsHitOnlyWhenMarked) {
  Group& group = root.addGroup();
  Rectangle& node = square(group);
  const auto hit = [this] { return !platform.stage.hitTest(here).empty(); };
  node.alpha = 0;
  EXPECT_FALSE(hit());
  node.hitTestable = true;
  EXPECT_TRUE(hit());
  // A hidden group hides its marked child too until the group itself is marked. A scale of zero
  // leaves no area to hit, whatever the marks.
  group.visible = false;
  EXPECT_FALSE(hit());
  group.hitTestable = true;
  EXPECT_TRUE(hit());
  node.xScale = 0;
  EXPECT_FALSE(hit());
}

TEST_F(TouchTest, ContainersClipTouchesAndCirclesAreRound) {
  auto& container = root.add<Container>(Size{400, 100});
  container.add<Circle>(Point{}, 100);
  // The corner point (85, 45) is 96 from the centre, within the radius of 100, while (95, 45) is
  // 105 away. The point (0, 60) is inside the circle but beyond the container's half height of 50.
  EXPECT_FALSE(platform.stage.hitTest({85, 45}).empty());
  EXPECT_TRUE(platform.stage.hitTest({95, 45}).empty());
  EXPECT_TRUE(platform.stage.hitTest({0, 60}).empty());
}

TEST_F(TouchTest, FocusIsPerFingerSurvivesMovingAndDiesWithItsNode) {
  listen(root.add<Rectangle>(away, Size{100, 100}), "floor");
  Rectangle& a = square(root);
  Rectangle& b = square(root.addGroup());
  listen(a, "a");
  listen(b, "b");
  down(here, 1);
  a.takeFocus(1);
  // Moving the node to another parent keeps its focus, so the finger's move reaches it although
  // the finger is now over the floor.
  root.addGroup().insert(a);
  move(away, 1);
  down(away, 2);
  EXPECT_EQ(story(), "b:b a:m floor:b ");

  b.takeFocus(1);
  move(away + Point{1, 0}, 1);
  // With the focused node gone, the finger is again judged by where it is, and the floor gets its
  // end.
  b.remove();
  up(away, 1);
  EXPECT_EQ(story(), "b:m floor:e ");
}

TEST_F(TouchTest, MovesAreMergedAndSuspendingCancels) {
  listen(square(root), "a");
  down(here);
  move(here);
  // The three moves leave a single "m" in the story. After the cancel of the suspension the finger
  // is no longer known, so its release adds neither an end nor a tap.
  platform.touches.post(TouchPhase::moved, 1, here + Point{1, 0});
  move(here + Point{2, 0});
  runtime.suspend();
  runtime.resume();
  up(here);
  EXPECT_EQ(story(), "a:b a:m a:c ");
}

}  // namespace
}  // namespace jumblix

/*
 * Drags a box with a physics body by one or two fingers and checks where it goes, how it turns and
 * what is reported at the end. The touch handler passes each event to the drag with the current
 * params, so a test may change those before it touches. The body is pulled after the finger over
 * several frames, which makes waiting part of each move. Hooks set through draggable, grabOf and
 * validRegionsOf then decide about the start, the grab point and the release.
 */
#include "foundation/touch/drag.hpp"

#include "foundation/box.hpp"
#include "foundation/maths/numbers.hpp"
#include "foundation/physics/bodies.hpp"
#include "foundation/touch/valid_regions.hpp"
#include "support/foundation_test.hpp"

namespace jumblix {
namespace {

constexpr Point start{500, 500};

/// A weightless box at `start`, in a group that is not at the origin.
class Dragging : public FoundationTest {
protected:
  // The group at 200, 100 and the box at 300, 400 add up to the start point, so a mix-up of local
  // and content coordinates would show. Without gravity the box moves by the drag alone.
  Dragging() {
    group.setPosition({200, 100});
    platform.physics.setGravity({});
    platform.physics.start();
    addPhBody(box, {.fixRot = false});
    box.touch.set(life,
                  [this](const TouchEvent& event) { return onTouchDrag(box, event, params); });
    draggable(box).touchEnd = {life, [this](const DragEnd& end) { ends.push_back(end); }};
  }

  /// Moves the finger and lets the body catch up. Regions are checked at the move after that.
  void carryTo(Point to, FingerID finger = 1) {
    // The finger comes one unit beside the goal first, so that the second move is a real one, made
    // when the body has caught up.
    move(to + Point{1, 0}, finger);
    wait(1s);
    move(to, finger);
    wait(500ms);
  }

  double distanceTo(Point point) const { return findDistanceXY(box.localToContent(), point); }

  Group& group = root.addGroup();
  Rectangle& box = addBox(group, {300, 400});
  DragParams params;
  std::vector<DragEnd> ends;
};

TEST_F(Dragging, ABodyFollowsTheFingerUprightAndCanBeThrown) {
  box.rotation = 350;
  down(start);
  carryTo({800, 600});
  EXPECT_LT(distanceTo({800, 600}), 2);
  // From 350 the box turns the short way up to 360, not back through 350 degrees to 0.
  EXPECT_NEAR(box.rotation, 360, 1e-3);
  EXPECT_TRUE(box.body()->fixedRotation());

  for (int x = 840; x <= 1000; x += 40) move({static_cast<double>(x), 600});
  up({1000, 600});
  wait(1s);
  EXPECT_GT(box.localToContent().x, 1300);
  EXPECT_FALSE(box.body()->fixedRotation());
  // The end reports the finger's place at release, while the thrown body has gone on well past it.
  ASSERT_EQ(ends.size(), 1U);
  EXPECT_EQ(ends[0].at, Point(1000, 600));
}

TEST_F(Dragging, AGrabPointComesUnderTheFingerOfASquareGrab) {
  box.rotation = 130;
  grabOf(box).square = true;
  grabOf(box).grabPointX = 40;
  grabOf(box).grabPointY = 0;
  down(start + Point{-20, 10});
  carryTo({800, 600});
  // A square grab turns to the nearest quarter: 130 is 40 away from 90 and 50 away from 180.
  EXPECT_NEAR(box.rotation, 90, 1e-3);
  EXPECT_LT(findDistanceXY(box.localToContent({40, 0}), {800, 600}), 2);
}

TEST_F(Dragging, AnAxisLockHoldsTheOtherCoordinate) {
  params.axis = Axis::x;
  grabOf(box).touchOffset.y = -30;
  down(start);
  carryTo({800, 900});
  // The finger goes down to 900, but y stays at the start's 500 with the touch offset of -30
  // added.
  EXPECT_LT(distanceTo({800, 470}), 2);
}

TEST_F(Dragging, ASecondFingerTakesOverAndAForcedStopIsDead) {
  down(start);
  down(start, 2);
  // Finger 1 has lost the box to finger 2, so neither its move nor its release may have an effect.
  // A release reported here would show in ends at the bottom.
  move({100, 100});
  up({100, 100});
  carryTo({700, 500}, 2);
  EXPECT_LT(distanceTo({700, 500}), 2);

  move({1200, 500}, 2);
  // The box is being pulled hard towards 1200 at this moment. The stop takes its speed away, and
  // the later release of the finger reports no end.
  forceStopTouch(box);
  EXPECT_EQ(box.body()->linearVelocity(), Point{});
  up({1200, 500}, 2);
  EXPECT_TRUE(ends.empty());
}

TEST_F(Dragging, AStartMayBeRefusedAndAHookMayRemoveTheNode) {
  draggable(box).touchBeganCondition = {life, [] { return false; }};
  drag(start, {800, 500});
  EXPECT_EQ(distanceTo(start), 0);

  draggable(box).touchBeganCondition = {};
  // The hook removes the node in the middle of its own drag, which must take the body along and
  // report no end.
  draggable(box).touchMoved = {life, [this](Point) { box.remove(); }};
  drag(start, {800, 500});
  EXPECT_EQ(platform.physics.numBodies(), 0);
  EXPECT_TRUE(ends.empty());
}

TEST_F(Dragging, RegionsAreEnteredLeftAndStuckTo) {
  // Areas are in the group's coordinates, 200 less than the finger's x. The first two share an id
  // and count as one place, so going from 600 to 800 notes nothing.
  addValidRegion(box, {.area = {500, 0, 700, 800}, .valPosID = "shelf"});
  addValidRegion(box, {.area = {700, 0, 900, 800}, .valPosID = "shelf"});
  addValidRegion(box, {.area = {900, 0, 1100, 800}, .forceRelease = true});
  std::string notes;
  ValidRegions& regions = validRegionsOf(box);
  regions.enterValidArea = {life, [&] { notes += "in "; }};
  regions.exitValidArea = {life, [&](int left) { notes += "out" + std::to_string(left) + " "; }};

  down(start);
  for (const double x : {800, 1000, 1200}) carryTo({x, 500});
  up({1200, 500});
  // At 1200 the box is at 1000 in its group: it leaves region 2, enters the third and is let go
  // there. The finger's own release adds no second end, and the forced one has no point.
  EXPECT_EQ(notes, "in out2 in ");
  ASSERT_EQ(ends.size(), 1U);
  EXPECT_TRUE(ends[0].firstTimePlaced && !ends[0].at);
  EXPECT_TRUE(regions.corrPos);
  EXPECT_FALSE(box.body()->active());

  drag({1200, 500}, {1200, 505});
  EXPECT_FALSE(ends.back().firstTimePlaced);
}

TEST_F(Dragging, ASimpleDragStopsAtItsLimitsAndFollowsOneFinger) {
  removeAndClearPhBody(box);
  box.touch.set(life, [this](const TouchEvent& event) {
    return onTouchDragSimple(box, event, {.axis = Axis::x, .xMax = 400});
  });
  down(start);
  down(start + Point{40, 0}, 2);
  // The second finger has taken over, so these 5 units of the first are ignored.
  move(start + Point{5, 0});
  EXPECT_EQ(box.x, 300);
  move({900, 900}, 2);
  // The finger asks for 360, but x may go from 300 to 400, so dragMove holds the 100 really moved.
  // At the limit it is zero.
  EXPECT_EQ(draggable(box).dragMove, Point(100, 0));
  move({950, 900}, 2);
  EXPECT_EQ(draggable(box).dragMove, Point{});
  EXPECT_EQ(box.position(), Point(400, 400));
}

}  // namespace
}  // namespace jumblix

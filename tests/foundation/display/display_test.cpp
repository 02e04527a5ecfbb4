/*
 * Checks how display trees are cleaned up, reordered, measured and placed. The CleaningUp tests
 * attach a timer, a tween, a body, a frame listener and a sound to five nodes and count what is
 * left after a cleanup. The Placing tests move boxes between or within groups and compare their
 * bounds or positions, with expected values that hold for y pointing down.
 */
#include <gmock/gmock.h>

#include "foundation/box.hpp"
#include "foundation/display/clean_up.hpp"
#include "foundation/display/edges.hpp"
#include "foundation/display/order.hpp"
#include "foundation/display/placement.hpp"
#include "foundation/own_resources.hpp"
#include "foundation/physics/bodies.hpp"
#include "foundation/sounds/sound_table.hpp"
#include "foundation/tweens/loops.hpp"
#include "platform/time/timers.hpp"
#include "platform/time/tweens.hpp"

namespace jumblix {
namespace {

using testing::Each;
using testing::ElementsAre;
using Placing = FoundationTest;

// OwnResources has to stay the first base: bases are constructed in this order, and inUse() is
// called to construct the second.
class CleaningUp : protected OwnResources, public FoundationTest {
protected:
  /// Five busy nodes: a group of a nested group and two boxes.
  CleaningUp() : FoundationTest(inUse()) {
    // The sound must exist before makeBusy loads it. The member top is already set when this body
    // runs.
    addSound("hum.wav", 1s);
    Group& first = top->addGroup();
    makeBusy(addBox(first));
    makeBusy(first);
    makeBusy(addBox(*top));
    makeBusy(addBox(*top));
    makeBusy(*top);
  }

  // Adds one of each thing that stillBusy counts. The timer repeats and the tween and the sound
  // loop, so they outlast the wait there and a smaller count means that something was stopped.
  void makeBusy(Node& node) {
    platform.timers.every(100ms, node, [] {});
    rotateLoop(node, {.value1 = -5, .value2 = 5});
    addPhBody(node);
    node.enterFrame.set(life, [] {});
    soundsTableOf(services, node).loadSounds("", {{"hum", "hum.wav"}});
    soundsTableOf(services, node).playSound("hum", {.loops = -1});
  }

  // Waits before counting, so that work which ends a little after the cleanup is seen as ended.
  std::vector<int> stillBusy() {
    wait(1s);
    return {platform.timers.count(), platform.tweens.count(), platform.physics.numBodies(),
            platform.frames.count(), platform.audio.numPlaying()};
  }

  Handle<Group> top = root.addGroup();
};

TEST_F(CleaningUp, LeavesNothingOfATree) {
  EXPECT_THAT(stillBusy(), Each(5));
  cleanUpDisplayObjects(*top);
  EXPECT_THAT(stillBusy(), Each(0));
  EXPECT_FALSE(top);
}

TEST_F(CleaningUp, AKeptTopLosesOnlyItsTweens) {
  cleanUpDisplayObjects(*top, Keep::top);
  // The order is timers, tweens, bodies, frame listeners, sounds. The four ones belong to the top
  // itself; what its children had is gone with them.
  EXPECT_THAT(stillBusy(), ElementsAre(1, 0, 1, 1, 1));
  EXPECT_EQ(top->numChildren(), 0);
}

TEST_F(CleaningUp, KeepingAllReachesOnlyFirstChildren) {
  cleanUpDisplayObjects(*top, Keep::all);
  // The cleanup goes from the top to its first child and on to the box in it, three of the five
  // nodes. The other two boxes stay busy; child(3), counted from 1, is the last of them.
  EXPECT_THAT(stillBusy(), Each(2));
  EXPECT_TRUE(transActive(top->child(3), Slot::rotation));
}

TEST_F(Placing, ReorderingKeepsTheSpotAndFindsTheReference) {
  Group& from = root.addGroup();
  Group& to = root.addGroup();
  from.setPosition({100, 0});
  to.setPosition({50, 50});
  for (const char* name : {"a", "b", "c"}) addBox(to).myName = name;
  Node& node = addBox(from, {10, 20});

  // The cases run in sequence on one node, which is already in the target group from the second
  // on. Without a type it goes right before the reference. In the last case the unknown name wins
  // over toBack and the node ends up last, at 4.
  const std::pair<ReorderParams, int> cases[] = {
      {{.objReferenceName = "b"}, 2},
      {{.type = Order::aft, .objReferenceName = "b"}, 3},
      {{.toBack = true}, 1},
      {{.objReference = to.find("c")}, 3},
      {{.objReferenceName = "nobody", .toBack = true}, 4},
  };
  for (const auto& [params, depth] : cases) {
    reorderGroup(node, to, params);
    EXPECT_EQ(getObjectDepth(node), depth);
    // From (10, 20) in a group at (100, 0) the node lies at (110, 20), which is (60, -30) in a
    // group at (50, 50).
    EXPECT_EQ(node.position(), Point(60, -30));
  }
  EXPECT_TRUE(derivesFromParent(node, root));
  EXPECT_FALSE(derivesFromParent(node, from));
}

TEST_F(Placing, ChildrenAreFoundAndSortedByPosition) {
  Group& group = root.addGroup();
  Node& a = addBox(group, {3, 0});
  Node& b = addBox(group, {1, 0});
  Node& c = addBox(group, {3, 0});
  // a and c tie for the largest x, and the earlier child is returned. The sort below keeps them in
  // their order, too.
  EXPECT_EQ(getFirstLastObjectInPos(group, Axis::x), std::pair(&b, &a));
  sortObjectsByNumericValue(group, {.affectOriginal = true});
  EXPECT_THAT(group.childrenCopy(), ElementsAre(Handle(b), Handle(a), Handle(c)));
}

TEST_F(Placing, AnchorsDoNotMoveThePicture) {
  Node& box = addBox(root, {300, 300});
  box.setScale(2);
  const Rect before = box.contentBounds();
  changeAnchorPoint(box, Axis::y, 1);
  EXPECT_EQ(box.contentBounds(), before);
  // Converting the anchor to a reference and back must return the value just set.
  EXPECT_EQ(refToAnchor(box, Axis::y, anchorToRef(box, Axis::y)), 1);
  // The offsets are added to the edges of the unscaled box, which run from -50 to 50: left becomes
  // -45 and top -60. Neither the scale nor the moved anchor changes this.
  EXPECT_THAT(rectContentBounds(box, {.left = 5, .top = -10}),
              ElementsAre(Point(-45, -60), Point(50, -60), Point(50, 50), Point(-45, 50)));
}

TEST_F(Placing, NodesGoJustOffTheScreenAndBackOntoIt) {
  Group& group = root.addGroup();
  group.setPosition({200, 300});
  Node& box = addBox(group);
  box.setAnchor(0, 1);

  // Positions are those inside the group, bounds those on the screen. With the anchor at the lower
  // left, the box needs x = 2048 - 200 and y = 1641 - 300 to lie beyond the corner, 5 below the
  // edge.
  box.setPosition({getXForRightEdge(box), getYForBotEdge(box, 5)});
  EXPECT_EQ(box.contentBounds(), Rect(2048, 1541, 2148, 1641));
  EXPECT_TRUE(objOutOfVisibleArea(platform, box.contentBounds()));
  box.setPosition({getXForLeftEdge(box), getYForTopEdge(box)});
  EXPECT_EQ(box.contentBounds(), Rect(-100, -100, 0, 0));
  keepObjInsideBorders(box);
  // Only the centre is brought inside, 10 from each border, so part of the box remains off the
  // screen.
  EXPECT_EQ(box.contentBounds().centre(), Point(10, 10));
}

}  // namespace
}  // namespace jumblix

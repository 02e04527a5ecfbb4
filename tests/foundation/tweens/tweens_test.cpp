/*
 * Runs tweens and loops on one box, frame by frame, and compares times, end values and the order
 * of callbacks. A tween usually sits in a slot of its node, where a new one replaces the old and a
 * cancel finds it. Callbacks write short marks into a shared text, so a missing, doubled or
 * misplaced call changes that text. The last three tests use the pausable kind, which keeps to no
 * slot unless it is given one.
 */
#include "foundation/tweens/tweens.hpp"

#include <gmock/gmock.h>

#include "foundation/box.hpp"
#include "foundation/tweens/improved_trans.hpp"
#include "foundation/tweens/loops.hpp"
#include "platform/time/clock.hpp"
#include "platform/time/tweens.hpp"
#include "support/foundation_test.hpp"

namespace jumblix {
namespace {

using testing::ElementsAre;

class Tweening : public FoundationTest {
protected:
  // The text is copied into the callback, so a temporary may be passed.
  Callback<> note(std::string what) {
    return {life, [this, what] { notes += what; }};
  }

  /// Notes where each leg of a loop has ended.
  Callback<LoopStep(int)> noteLegs(const double& value) {
    // The value is held by reference and read at the end of each leg, so it has to outlive the
    // loop.
    return {life, [this, &value](int) {
              legs.push_back(value);
              return LoopStep::goOn;
            }};
  }

  /// In milliseconds, until no tween is left.
  double timeToRest() {
    const Millis start = platform.clock.now();
    // The limit of 1000 frames ends the wait even if a loop never does. Whole frames are counted,
    // so times come out as multiples of a frame, rounded.
    for (int frame = 0; frame < 1000 && platform.tweens.count() > 0; ++frame) step();
    return std::round((platform.clock.now() - start).count());
  }

  Rectangle& box = addBox(root);
  std::string notes;
  std::vector<double> legs;
};

TEST_F(Tweening, ADelayedTweenStopsTheOneInItsSlotAtOnce) {
  moveXY(box, {.x = 300, .start = note("a"), .func = note("!")});
  EXPECT_EQ(notes, "a");
  wait(100ms);
  moveXY(box, {.x = 0, .del = 500ms, .start = note("b"), .func = note("c")});
  wait(400ms);
  // The second tween still waits, but the first was stopped when it was asked for: the box stays
  // where 100 of 300 ms had brought it. What remains is 100 ms of delay and 300 ms of moving.
  EXPECT_NEAR(box.x, 100, 1e-6);
  EXPECT_EQ(notes, "a");
  EXPECT_EQ(timeToRest(), 400);
  EXPECT_EQ(notes, "abc");
}

TEST_F(Tweening, AFuncMayFillTheSlotThatWasJustFreed) {
  rotateObj(box, {.rot = 10, .func = {life, [this] {
                                        // The slot is free before the func runs. Were it cleared
                                        // afterwards, the tween started here would be lost.
                                        EXPECT_FALSE(transActive(box, Slot::rotation));
                                        rotateObj(box, {.rot = 20});
                                      }}});
  wait(400ms);
  EXPECT_TRUE(transActive(box, Slot::rotation));
}

TEST_F(Tweening, SpeedsCountInEachPropertysOwnUnits) {
  // The way is 500 long and takes 500 ms, so moves count their speed per 100 ms, as turns do: 180
  // at 90 takes 200 ms.
  moveXY(box, {.x = 300, .y = 400, .spd = 100});
  EXPECT_EQ(timeToRest(), 500);
  rotateObj(box, {.rot = -180, .spd = 90});
  EXPECT_EQ(timeToRest(), 200);
  // The target is held to 0, so alpha goes from 1 to 0 at 1 per second; a way of 4 would take four
  // times as long.
  gradualAlpha(box, {.alpha = -3, .spd = 1});
  EXPECT_EQ(timeToRest(), 1000);
  scaleObj(box, {.ySc = 2, .spd = 1});
  EXPECT_EQ(timeToRest(), 1000);
  // A scale loop counts its speed in tenths: 0.5 at 10 takes 500 ms, where scaleObj needs a speed
  // of 1 for that pace. The y scale keeps the 2 it had.
  scaleLoop(box, {.value1 = 1, .value2 = 1.5, .times = 1, .scaleAxis = Axis::x, .spd = 10});
  EXPECT_EQ(timeToRest(), 500);
  EXPECT_EQ(Point(box.xScale, box.yScale), Point(1.5, 2));
  // Speed 0 means at once, and does not lead to a division by zero.
  moveXY(box, {.x = 0, .spd = 0});
  step();
  EXPECT_EQ(box.x, 0);
}

TEST_F(Tweening, BadTargetsAndRemovedNodesAreHarmless) {
  box.fill = black;
  // One component out of range makes the whole colour white; the 0.5 is not kept either. The scale
  // has no target and the removed node cannot move, so neither start is called.
  gradualColor(box, {.color = {1, 0.5, 2}});
  scaleObj(box, {.start = note("scale")});
  const Handle<Node> gone = addBox(root);
  gone->remove();
  moveXY(*gone, {.x = 1, .start = note("gone")});
  EXPECT_EQ(timeToRest(), 267);
  EXPECT_EQ(box.fill, white);
  EXPECT_EQ(notes, "");
}

TEST_F(Tweening, SlotsCanBeSharedSparedOrLeftOut) {
  // The slot belongs to the parent, so the two boxes compete for it and the second tween replaces
  // the first. It also survives the cancel on the box, as does the one without a slot.
  moveXY(addBox(root), {.x = 1, .parentLvl = 1, .func = note("replaced")});
  moveXY(box, {.x = 1, .parentLvl = 1, .func = note("shared ")});
  moveXY(box, {.y = 1, .slot = Slot::none, .func = note("unstored ")});
  rotateObj(box, {.rot = 1, .func = note("spared")});
  gradualAlpha(box, {.alpha = 0, .func = note("cancelled")});
  cancelAllTrans(box, {Slot::rotation});
  timeToRest();
  EXPECT_EQ(notes, "shared unstored spared");
}

TEST_F(Tweening, LoopsAlternateCountAndNarrow) {
  const std::pair<LoopParams, std::vector<double>> cases[] = {
      {{.value1 = -5, .value2 = 5, .times = 3}, {5, -5, 5}},
      {{.value1 = -5, .value2 = 5, .times = 0}, {5}},
      {{.value1 = 0, .value2 = 5, .startValue = LoopEnd::value1, .times = 2}, {0, 5}},
      {{.value1 = -10, .value2 = 10, .times = 4, .decr = 3}, {10, -10, 7, -7, 4, -4, 1, -1}},
      {{.value1 = -2, .value2 = 2, .decr = 1}, {2, -2, 1, -1, 0, 0}},
      {{.value1 = 13, .startValue = LoopEnd::value1, .times = 20, .decr = 1, .startDecrRatio = 0.1},
       {13, 0, 13, 0, 12, 1, 11, 2, 10, 3, 9, 4, 8, 5, 7, 6}},
  };
  // The row is copied because its params are changed below.
  for (auto [params, expected] : cases) {
    box.y = 0;
    params.loopFunc = noteLegs(box.y);
    params.start = note("(");
    params.func = note(")");
    // Without decr, times counts single legs, and 0 still gives one. With decr it counts pairs: 4
    // pairs narrow from 10 to 1 in steps of 3. Without times the loop ends when the two values
    // have met. In the last row a tenth of 20 pairs, so 2, run at full width; after 7 and 6 the
    // values would cross, which ends it long before 20.
    moveYLoop(box, params);
    timeToRest();
    EXPECT_EQ(std::exchange(legs, {}), expected);
    EXPECT_EQ(std::exchange(notes, {}), "()");
  }
}

TEST_F(Tweening, LoopsRestoreEachInTheirOwnWay) {
  moveXLoop(box, {.value2 = 40, .times = 1, .restoreTo = 0, .dur = 100ms, .func = note("x")});
  // The leg takes 100 ms, so going back to 0 has 400 ms of its own. The func comes once, after
  // that.
  EXPECT_EQ(timeToRest(), 500);
  rotateLoop(box, {.value1 = -1,
                   .value2 = 1,
                   .decr = 1,
                   .decrDurRatio = 0.5,
                   .restoreTo = 7,
                   .dur = 200ms,
                   .del = 100ms});
  // A delay of 100, two legs of 200 and two halved ones of 100 add up to 700, so the final turn to
  // 7 takes no time.
  EXPECT_EQ(timeToRest(), 700);
  scaleLoop(box, {.value1 = 1, .value2 = 2, .times = 1, .restoreToScaleX = 1, .func = note("s")});
  alphaLoop(box, {.value1 = -1, .value2 = 2, .times = 3, .loopFunc = noteLegs(box.alpha)});
  timeToRest();
  EXPECT_THAT((std::vector{box.x, box.rotation, box.xScale, box.yScale}), ElementsAre(0, 7, 1, 2));
  // The values -1 and 2 are held to 0 and 1, and the legs are noted as they really ended.
  EXPECT_THAT(legs, ElementsAre(0, 1, 0));
  EXPECT_EQ(notes, "xs");
}

TEST_F(Tweening, ALoopThatIsLeftCallsItsFuncAndOneThatIsStoppedDoesNot) {
  const auto exitAtSecond = [](int leg) { return leg == 2 ? LoopStep::exitLoop : LoopStep::goOn; };
  moveXLoop(box, {.value2 = 5, .loopFunc = {life, exitAtSecond}, .func = note("left")});
  const auto stop = [this](int) {
    // The loop is cancelled from inside its own callback. Returning goOn afterwards must not
    // revive it or call its func.
    cancelTrans(box, Slot::moveY);
    return LoopStep::goOn;
  };
  moveYLoop(box, {.value2 = 5, .loopFunc = {life, stop}, .func = note("stopped")});
  EXPECT_EQ(timeToRest(), 600);
  EXPECT_EQ(notes, "left");
}

TEST_F(Tweening, AScaleLoopMayKeepItsSlotAfterItsEnd) {
  for (const bool keep : {true, false}) {
    // The second round takes over the slot that the first one kept, and then frees it.
    scaleLoop(box, {.value1 = 1, .value2 = 2, .times = 1, .dontCancelTransAtEnd = keep});
    timeToRest();
    EXPECT_EQ(transActive(box, Slot::scale), keep);
  }
}

TEST_F(Tweening, PendulumAndSpinner) {
  swingLoop(box,
            {.value1 = 10, .times = 2, .del = 100ms, .loopFunc = note("."), .func = note("!")});
  wait(100ms);
  // Each swing is four quarters of 400 ms. The loop function is called twice in a swing, so two
  // swings leave four dots.
  for (const double angle : {10, 0, -10, 0, 10, 0, -10, 0}) {
    wait(400ms);
    EXPECT_EQ(box.rotation, angle);
  }
  EXPECT_EQ(notes, "....!");

  rotateInfinitely(box, {.dir = Direction::incr, .dur = 1s, .del = 500ms});
  wait(3s);
  // After the delay 2.5 s remain, which is two and a half turns; the angle is not brought back
  // below 360.
  EXPECT_NEAR(box.rotation, 900, 1e-6);
}

TEST_F(Tweening, ACrossingStartsAgainFromTheFarSideAsLongAsItHasASlot) {
  // The box is 100 wide, so 70 puts it 20 beyond the edge, on either side of the 2048 units.
  const double leftEnd = -70;
  const double rightEnd = 2118;
  moveXAndReappearLoop(box, {.dir = Direction::decr, .spd1 = (rightEnd - leftEnd) / 10, .y1 = 40});
  wait(1s);
  // The speed crosses the whole way in 1 s, so the box is back at its starting side by now.
  EXPECT_EQ(box.position(), Point(rightEnd, 40));
  cancelTrans(box, Slot::moveX);

  // A loop without a slot could not be cancelled, so it crosses once, calls its func and ends.
  moveXAndReappearLoop(box, {.spd1 = 500, .slot = Slot::none, .func = note("once")});
  EXPECT_EQ(box.x, leftEnd);
  timeToRest();
  EXPECT_EQ(notes, "once");
}

TEST_F(Tweening, PausedTimeDoesNotCount) {
  ImprovedTrans trans;
  trans.to(box, {.x = 1000},
           {.time = 1s, .onStart = note("("), .onFrac = note("-"), .onComplete = note(")")});
  wait(300ms);
  trans.pauseAll();
  wait(2s);
  EXPECT_NEAR(box.x, 300, 1e-6);
  trans.resumeAll();
  // With the 300 ms before the pause this falls one frame short of the full second, so the next
  // step completes it.
  wait(666ms);
  EXPECT_EQ(notes, "(-");
  step();
  EXPECT_EQ(notes, "(-)");
  EXPECT_EQ(box.x, 1000);
}

TEST_F(Tweening, APausableTweenComesBackFromItsOffsetsAndMayChain) {
  ImprovedTrans trans;
  box.mask = Mask{.x = 5};
  const auto chain = [&] {
    // A time of 0 sets y at once. The fraction 2 lies beyond the end, so its callback never comes.
    trans.to(box, {.y = 9}, {.time = 0ms, .fraction = 2, .onFrac = note("!")});
  };
  // With delta the offsets are added to the present values: 100 + 20 and 5 + 10. They apply at
  // once, and the tween leads back to 100 and 5.
  trans.from(box, {.width = 20, .maskX = 10}, {.delta = true, .onComplete = {life, chain}});
  EXPECT_EQ(Point(box.width(), box.mask->x), Point(120, 15));
  wait(600ms);
  EXPECT_EQ(Point(box.width(), box.mask->x), Point(100, 5));
  EXPECT_EQ(box.y, 9);
  EXPECT_EQ(notes, "");
}

TEST_F(Tweening, APausableTweenEndsWithItsSlotOrItsNode) {
  ImprovedTrans trans;
  // Holding the task in a slot ties the tween to it, so cancelling the slot stops the box at 100,
  // a fifth of the way.
  box.transitions.hold(Slot::move, trans.to(box, {.x = 500}, {.onComplete = note("slot")}).task);
  Node& other = addBox(root);
  trans.to(other, {.x = 500}, {.onComplete = note("node")});
  wait(100ms);
  cancelTrans(box, Slot::move);
  other.remove();
  wait(1s);
  EXPECT_NEAR(box.x, 100, 1e-6);
  EXPECT_EQ(notes, "");
  EXPECT_THAT(journaled(Journal::Type::log).back(), testing::HasSubstr("Object Missing"));
  // With both tweens gone nothing may go on listening to frames.
  EXPECT_EQ(platform.frames.count(), 0);
}

}  // namespace
}  // namespace jumblix

/*
 * Runs the sport clips, from gym repetitions to running, skating, skiing and snowboarding, and
 * checks how far the character travels and whether the clips join without a jerk. The basic
 * measure is the change of the view's x over one stepped frame. Tables of cases cover the frame at
 * which one stride takes over from another, and the height of each jump. Several loops go through
 * every character, since their bodies and clips can differ.
 */
#include "platform/time/tweens.hpp"
#include "rig/actions/boards.hpp"
#include "rig/actions/exercises.hpp"
#include "rig/actions/running.hpp"
#include "rig/rig_test.hpp"
#include "rig/view/posing.hpp"

namespace jumblix {
namespace {

using enum RepAction;
using testing::Each;
using testing::HasSubstr;

class SportActionsTest : public RigTest {
protected:
  /// How far the view goes in the frame that follows.
  double nextStep(const CharView& view) {
    // Measuring uses up a frame, so calls in a row give the steps of successive frames. The sign
    // is kept: a step backwards is negative.
    const double before = view.x;
    step();
    return view.x - before;
  }
};

TEST_F(SportActionsTest, EveryExerciseRepeatsForEveryoneAndItsHeldPosesLiveWithoutDrifting) {
  for (const CharID id : allCharIDs) {
    // Counts through the enum by value, so the exercises must be numbered without gaps from 0 and
    // s_squats must be the last. The choice of side below further needs the front exercises to
    // come before s_ball_legRaises.
    for (int number = 0; number <= static_cast<int>(s_squats); ++number) {
      SCOPED_TRACE(std::to_string(charNum(id)) + " exercise " + std::to_string(number));
      const auto action = static_cast<RepAction>(number);
      const Posture side = action < s_ball_legRaises ? Posture::front : Posture::side;
      CharView& view = enter(RoomID::sports, {.id = id, .side = side});
      for (const RepPart part : {RepPart::startPose, RepPart::firstHalf, RepPart::secondHalf}) {
        playRepetition(view, action, {.playPart = part, .onComplete = done()});
        step();
        // The pose held after the last half sways by tweens; these have to be gone one frame into
        // the next half, or they would pull at the limbs that the clip moves.
        EXPECT_EQ(platform.tweens.count(), 0) << "a half starts from a still pose";
        ASSERT_TRUE(stepUntilDone());

        // Taken at the completion, before the sway has moved the leg, as the angle about which it
        // may go 3.6 degrees either way. A slow drift would leave that band.
        const double held = view.parts.legs.right.whole->rotation;
        wait(id == CharID::char7 ? 20s : 1s);
        EXPECT_GT(platform.tweens.count(), 0);
        EXPECT_NEAR(view.parts.legs.right.whole->rotation, held, 3.6);
      }
    }
  }
}

TEST_F(SportActionsTest, FootstepsAreHeardOnlyOnceTheSportAllowsThem) {
  SoundTable table(services);
  for (const std::string step : {"step1", "step2", "step3", "step4"}) {
    // The keys become footstep1 to footstep4, while the files are step1.mp3 to step4.mp3.
    table.loadSounds("zSounds/sports/zCommon/", {{"foot" + step, step + ".mp3"}});
  }
  const ActionSounds sounds(platform, life, table);
  CharView& view = enter(RoomID::sports);
  playRepetition(view, f_jumping_jacks,
                 {.playPart = RepPart::firstHalf, .sounds = sounds, .onComplete = done()});
  // Allowed when the first half has already begun, which still passes without a sound.
  character.setSportSoundsAllowed(true);
  ASSERT_TRUE(stepUntilDone());
  EXPECT_EQ(soundsPlayed().size(), 0U);
  EXPECT_EQ(view.parts.arms.right.handGr->xScale, -1);

  playRepetition(view, f_jumping_jacks, {.playPart = RepPart::secondHalf, .sounds = sounds});
  EXPECT_EQ(view.curAnim()->startFr, 15);
  wait(1s);
  EXPECT_EQ(soundsPlayed().size(), 1U);
  EXPECT_EQ(view.parts.arms.right.handGr->xScale, 1);

  s_boxing(parentChar->setActive(Posture::side),
           {.loops = 2, .sounds = sounds, .onComplete = done()});
  ASSERT_TRUE(stepUntilDone());
  // One step from the second half and two from each of the two boxing loops: 1 + 2 * 2 = 5.
  EXPECT_EQ(soundsPlayed().size(), 5U);
  EXPECT_THAT(soundsPlayed(), Each(HasSubstr("/step")));
}

TEST_F(SportActionsTest, TheCrocodileIsMovedToKeepItsGrip) {
  CharView& front = enter(RoomID::sports, {CharID::char4});
  playRepetition(front, f_pullups, {.playPart = RepPart::firstHalf});
  stepToFrame(front, 13);
  // The whole figure is shifted in the front view, while on the dips it is the view itself that
  // moves, 38 to the left of sportX: 900 - 38 = 862.
  EXPECT_EQ(front.parts.inside->y, 40);
  EXPECT_EQ(front.curAnim()->lastFrame(), 16);

  CharView& side = parentChar->setActive(Posture::side);
  side.vars.sportX = 900;
  playRepetition(side, s_dips, {.playPart = RepPart::firstHalf});
  stepToFrame(side, 18);
  EXPECT_EQ(side.x, 862);
}

TEST_F(SportActionsTest, EveryMotionMovesOnlyForwardsAndCompletesForEveryone) {
  const auto run = [this](CharView& view, std::initializer_list<Motion> motions) {
    for (const Motion motion : motions) {
      const double start = view.x;
      motion(view, {.onComplete = done()});
      // Placed after the call, so that a failure names the clip just started and not the one
      // before it.
      SCOPED_TRACE(view.getClipId());
      // The hundred frames go on past the end of the motion, so the count of exactly 1 below also
      // rules out a repeated completion.
      for (int frame = 0; frame < 100; ++frame) ASSERT_GE(nextStep(view), 0) << frame;
      EXPECT_EQ(std::exchange(completions, 0), 1);
      EXPECT_GT(view.x, start + 300);
    }
  };
  for (const CharID id : allCharIDs) {
    run(enterSideways(id),
        {s_run, s_runFast, s_jump, s_trip, s_stopRun, s_skateboard_idle, s_skateboard_roll,
         s_skateboard_jump, s_skateboard_trip, s_skateboard_stop, s_skiing_loop, s_skiing_jump,
         s_skiing_trip, s_skiing_through_ball, s_skiing_stop});
    for (const BoxingType type : {BoxingType::loop, BoxingType::left, BoxingType::right}) {
      s_boxing(*parentChar->right(), {.type = type, .onComplete = done()});
      EXPECT_TRUE(stepUntilDone());
    }
    // The three boxing clips have raised the count, and `run` expects exactly one completion for
    // its first motion.
    completions = 0;
    run(parentChar->setActive(Posture::front),
        {f_snowboard_loop, f_snowboard_jump, f_snowboard_trip, f_snowboard_stop});
  }
}

TEST_F(SportActionsTest, AStrideIsTakenOverWhereTheLegsMatch) {
  struct Case {
    Motion from;
    int frame;
    Motion to;
    int startFr;
    bool skipsTransition;
  };
  // From s_run at 17 the fast run begins at its frame 12 without a transition, since the legs
  // match there. From s_run at 5 nothing matches, so the clip starts at 1 and the transition
  // stays.
  const Case cases[]{{s_run, 17, s_runFast, 12, true}, {s_run, 28, s_runFast, 2, true},
                     {s_run, 5, s_runFast, 1, false},  {s_runFast, 18, s_run, 1, true},
                     {s_runFast, 8, s_run, 13, true},  {s_trip, 4, s_run, 1, true},
                     {s_run, 20, s_stopRun, 13, true}, {s_runFast, 6, s_stopRun, 8, true},
                     {s_run, 2, s_stopRun, 3, true},   {s_runFast, 2, s_trip, 1, false}};
  CharView& view = enterSideways();
  for (const auto& [from, frame, to, startFr, skipsTransition] : cases) {
    // The explicit start keeps this clip from taking over a stride from the previous case, so that
    // it passes through the wanted frame.
    from(view, {.startFr = 1});
    stepToFrame(view, frame);
    to(view, {});
    EXPECT_EQ(view.curAnim()->startFr, startFr) << view.getClipId() << " at " << frame;
    EXPECT_EQ(view.curAnim()->skipTransition, skipsTransition)
        << view.getClipId() << " at " << frame;
  }
}

TEST_F(SportActionsTest, TheRunnerAdvancesOnEveryFrameThroughAChangeOfPace) {
  CharView& view = enterSideways();
  scaleCharacter(view, 0.5);
  view.runSpeed = 40;
  s_run(view, {.loops = endlessLoops, .skipTransition = true});
  // The pace changes from inside a frame's own event, the moment when a step could most easily be
  // lost or taken twice.
  view.curAnim()->addCustomEvent(17, {life, [&] { s_runFast(view, {.loops = endlessLoops}); }});
  step();
  // A speed of 40 at half scale gives 20 a frame. The 60 frames include the change, and the
  // comparison is exact.
  for (int frame = 0; frame < 60; ++frame) ASSERT_EQ(nextStep(view), 20) << frame;
  EXPECT_EQ(view.getClipId(), "s_runFast");
  EXPECT_EQ(view.curAnim()->startFr, 2);

  s_jump(view);
  stepToFrame(view, 5);
  // The jump keeps the running pace up to here; the very next frame already covers 46.
  EXPECT_DOUBLE_EQ(nextStep(view), 20);
  EXPECT_NEAR(nextStep(view), 46, 1e-9);
}

TEST_F(SportActionsTest, ASkateboardRollsOutWithoutJerkingItsRider) {
  CharView& view = enterSideways();
  view.runSpeed = 30;
  s_skateboard_idle(view, {.loops = endlessLoops});
  stepToFrame(view, 1);
  const double place = view.parts.inside->x;
  s_skateboard_stop(view);
  // The stop is still in its transition and rolls at the full 30. Once its own frames begin, the
  // step falls to 27.648, which is 30 * 0.9216.
  EXPECT_EQ(nextStep(view), 30);
  stepToFrame(view, 1);
  EXPECT_EQ(view.parts.inside->x, place);
  EXPECT_NEAR(nextStep(view), 27.648, 1e-9);
  EXPECT_EQ(view.getAnimId(), "s_skateboard_stop");
}

// The swipe that clears a snowball is timed for this place.
TEST_F(SportActionsTest, TheSkierTakesOffWhereTheClipsRunUpEnds) {
  CharView& view = enterSideways();
  scaleCharacter(view, 0.5);
  const double start = view.x;
  s_skiing_jump(view);
  const double runUp = *view.curAnim()->clip.track(TrackId::root).at(4).x;
  stepToFrame(view, 5);
  // The key's x is in the clip's own units, so at a scale of 0.5 the view covers half of it.
  EXPECT_DOUBLE_EQ(view.x, start + runUp / 2);
}

TEST_F(SportActionsTest, JumpsOnSnowReachTheirHeightAndLandAgain) {
  struct Case {
    Motion jump;
    MotionParams params;
    double top;
    double ridingY;
  };
  // Up is negative. With willProbablyTrip the snowboard reaches 1120, four fifths of the plain
  // 1400, and a late jump halves that to 560. The skier falls from 900 to 300, and rides at y =
  // 100, not 0.
  const Case cases[]{
      {s_skiing_jump, {.willProbablyTrip = true}, -900, 100},
      {s_skiing_jump, {.tooLate = true, .willProbablyTrip = true}, -300, 100},
      {f_snowboard_jump, {}, -1400, 0},
      {f_snowboard_jump, {.willProbablyTrip = true}, -1120, 0},
      {f_snowboard_jump, {.tooLate = true, .willProbablyTrip = true}, -560, 0},
  };
  for (const Case& one : cases) {
    CharView& view = one.jump == s_skiing_jump ? enterSideways() : enter(RoomID::sports);
    one.jump(view, one.params);
    double top = 0;
    // The condition is asked before each step and does two things: it keeps the highest point so
    // far and then answers whether the clip has gone.
    stepUntil([&] { return top = std::min(top, view.parts.inside->y), !view.curAnim(); });
    EXPECT_EQ(top, one.top);
    EXPECT_EQ(view.parts.inside->y, one.ridingY);
  }
}

TEST_F(SportActionsTest, ATripEndsTheGlideAndBringsTheSkierDown) {
  CharView& view = enterSideways();
  s_skiing_jump(view);
  stepToFrame(view, 12);
  s_skiing_trip(view, {.moveStep = 17});
  step();
  // The trip moves by the step it is given and not by the jump's. Tripped in mid-air, the skier
  // must be back at the riding height of 100 within these frames.
  for (int frame = 0; frame < 25; ++frame) ASSERT_NEAR(nextStep(view), 17, 1e-9);
  EXPECT_EQ(view.parts.inside->y, 100);
}

}  // namespace
}  // namespace jumblix

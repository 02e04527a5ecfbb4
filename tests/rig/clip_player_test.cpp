/*
 * Plays clips on a side-view character frame by frame and checks which callbacks fire, in what
 * order, and what pose results. Several tests start a clip, add events or overwrite its tracks
 * before the first step, and then advance by hand. Callbacks append short strings to a shared
 * list, so one comparison checks both their order and their number.
 */
#include "rig/rig_test.hpp"

namespace jumblix {
namespace {

using testing::ElementsAre;

class ClipPlayerTest : public RigTest {
protected:
  // The result is dereferenced at once, so the view must be shown and the character not paused;
  // initAnim gives nothing otherwise, as the hidden-view test below checks.
  CurAnim& play(AnimOptions options) {
    return *view.clips.initAnim("s_squats", std::move(options));
  }

  Callback<> note(const std::string& what) {
    return {life, [this, what] { notes.push_back(what); }};
  }
  void noteFrames(CurAnim& anim) {
    anim.addEnterFrameEvent({life, [this, &anim] { notes.push_back(std::to_string(anim.frame)); }});
  }

  CharView& view = enterSideways();
  std::vector<std::string> notes;
};

TEST_F(ClipPlayerTest, ALoopGoesRoundWithoutLosingAFrame) {
  // The first step shows no frame; the next five are frames 2, 3, 2, 3 and the end. A frame's own
  // event comes before the enter-frame listeners. "pass" follows the first frame of the new round,
  // or the last frame when no round is left.
  CurAnim& anim = play({.startFr = 2,
                        .endFr = 3,
                        .loops = 2,
                        .skipTransition = true,
                        .onComplete = note("done"),
                        .onCompleteLoop = note("pass")});
  noteFrames(anim);
  anim.addCustomEvents(4, 3, note("own"));
  step(1);
  EXPECT_THAT(notes, ElementsAre());
  step(5);
  EXPECT_THAT(notes, ElementsAre("2", "own", "3", "2", "pass", "own", "3", "pass", "done"));
  EXPECT_FALSE(view.curAnim());
}

TEST_F(ClipPlayerTest, AnEndlessClipEndsWhenItsConditionFails) {
  // The condition is asked between rounds, not in the middle of one. After the first round there
  // are three notes, so the clip goes on; the fourth note comes at frame 10 of the second round,
  // which still runs to 24. The last frame counts as an event although 24 is no multiple of 10.
  CurAnim& anim = play({.endFr = 24,
                        .loops = endlessLoops,
                        .loopUnderCondition = {life, [this] { return notes.size() < 4; }},
                        .onComplete = done()});
  anim.addEventEvery(10, {life, [&] { notes.push_back(std::to_string(anim.frame)); }});
  ASSERT_TRUE(stepUntilDone());
  EXPECT_THAT(notes, ElementsAre("10", "20", "24", "10", "20", "24"));
}

TEST_F(ClipPlayerTest, TheStartTransitionTakesTheShortWayToTheFirstPose) {
  Group& shin = *view.parts.legs.right.botGr;
  // 350 is the same angle as -10, so the short way to 10 is 20 degrees forwards. After 100 of 150
  // ms two thirds are done: -10 + 13.33 = 3.33.
  shin.rotation = 350;
  CurAnim& anim = play({.actionOnTrans = note("t")});
  anim.clip.track(TrackId::leg1BotGr) = {{1, {.rot = 10}}};
  noteFrames(anim);
  step(4);
  EXPECT_NEAR(shin.rotation, -10 + 20 * 100.0 / 150, 1e-6);
  step(2);
  EXPECT_EQ(shin.rotation, 10);
  EXPECT_THAT(notes, ElementsAre("t", "t", "t", "t", "t", "1"));
}

TEST_F(ClipPlayerTest, APartTakesTheKeyBeforeTheStartAndHoldsBetweenKeys) {
  CurAnim& anim = play({.startFr = 12, .skipTransition = true});
  // Frame 12 has no key, so the start takes the one at 8, whose -200 is applied as 160. Frame 13
  // must leave the 7 set by hand alone; the key at 14 then sets the angle but not x, which stays
  // 8.
  anim.clip.track(TrackId::leg2Whole) = {
      {1, {.rot = 1}}, {8, {.x = 8, .rot = -200}}, {14, {.rot = 180}}};
  Group& leg = *view.parts.legs.left.whole;
  stepToFrame(view, 12);
  EXPECT_EQ(leg.rotation, 160);
  leg.rotation = 7;
  step();
  EXPECT_EQ(leg.rotation, 7);
  step();
  EXPECT_EQ(leg.rotation, 180);
  EXPECT_EQ(leg.x, 8);
}

TEST_F(ClipPlayerTest, TheRootTrackStartsWhereItIsTold) {
  const auto firstX = [this](RootStart start) {
    // Moved off its place before every play, so that a kept 55 can be told from a start at 0 or at
    // the keyed x.
    view.parts.inside->x = 55;
    view.clips.initAnim("s_skateboard_idle", {.skipTransition = true, .startX = start});
    stepToFrame(view, 1);
    return view.parts.inside->x;
  };
  EXPECT_EQ(firstX(0.0), 0);
  EXPECT_EQ(firstX(fromCurrent), 55);
  const double asKeyed = firstX({});
  EXPECT_EQ(asKeyed, view.curAnim()->clip.track(TrackId::root).at(1).x);
}

TEST_F(ClipPlayerTest, TheShadowTakesOnlyTheKeysThatThePlayAsksFor) {
  const auto shadowWith = [this](AnimOptions options) {
    // The shadow keeps what the previous play gave it, so it has to go back to 0, 1, 1, 1 before
    // the next case.
    view.shadow().resetShadow();
    play(std::move(options)).clip.track(TrackId::shadow) = {
        {1, {.x = 9, .xSc = 2, .ySc = 3, .alpha = 0.5}}};
    stepToFrame(view, 1);
    const Node& image = view.shadow().inside();
    return std::array{image.x, image.xScale, image.yScale, image.alpha};
  };
  EXPECT_THAT(shadowWith({}), ElementsAre(0, 1, 1, 1));
  EXPECT_THAT(shadowWith({.shadow = ShadowUse::withoutX}), ElementsAre(0, 2, 3, 0.5));
  EXPECT_THAT(shadowWith({.shadow = ShadowUse::all, .skipShadowScale = true}),
              ElementsAre(9, 1, 1, 0.5));
}

TEST_F(ClipPlayerTest, AFrameThatReplacesItsClipFinishesAndNothingOfThatClipFollows) {
  CurAnim& anim = play({.endFr = 2,
                        .loops = 3,
                        .skipTransition = true,
                        .onComplete = note("done"),
                        .onCompleteLoop = note("pass")});
  anim.addCustomEvent(1, {life, [&] {
                            // The clip is replaced in the second round, before the enter-frame
                            // listeners of that frame run. They still note the "1" and read
                            // `anim`, but the "pass" that would follow is dropped.
                            if (anim.playedTimes == 2) view.clips.initAnim("s_idle");
                          }});
  noteFrames(anim);
  step(20);
  EXPECT_THAT(notes, ElementsAre("1", "2", "1"));
  EXPECT_EQ(view.getClipId(), "s_idle");
}

TEST_F(ClipPlayerTest, NothingStartsOnAHiddenViewOrWhilePaused) {
  EXPECT_FALSE(parentChar->front().clips.initAnim("f_idle1"));

  play({.onComplete = done()});
  stepToFrame(view, 10);
  const double bent = view.parts.legs.right.botGr->rotation;
  character.pause();
  // Both sides must be empty: the pause has taken the clip away, and a new one is refused.
  EXPECT_FALSE(view.curAnim() || view.clips.initAnim("s_idle"));
  character.resume();
  step(60);
  // A pause leaves the limbs as they were, and resuming does not bring the clip back; stopAnim is
  // what returns the leg to 0.
  EXPECT_EQ(view.parts.legs.right.botGr->rotation, bent);
  EXPECT_EQ(completions, 0);

  view.clips.stopAnim();
  EXPECT_EQ(view.parts.legs.right.botGr->rotation, 0);
}

TEST_F(ClipPlayerTest, TheFrameRateIsMeasuredAndSurvivesASecondWithoutFrames) {
  FrameRate rate(platform.timers);
  rate.restart();
  EXPECT_EQ(rate.durByFrames(15), 500ms);
  for (int i = 0; i < 20; ++i) rate.countFrame();
  wait(1s);
  // Until a second has been measured, 15 frames count as 500 ms, which is 30 a second. Twenty
  // frames in one second make 15 / 20 = 750 ms, and a second without frames keeps that value.
  EXPECT_EQ(rate.durByFrames(15), 750ms);
  wait(1s);
  EXPECT_EQ(rate.durByFrames(15), 750ms);
}

}  // namespace
}  // namespace jumblix

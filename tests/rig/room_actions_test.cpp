/*
 * Runs the kitchen and dressing-room actions for every character and checks that they complete
 * once and leave the character as its room expects. An action is started with a counting callback,
 * frames are stepped until the count rises, and then the idle state, the sounds or the shadow are
 * examined. Other tests follow the idle loop, the lips on a straw and the steam of overlapping
 * burns.
 */
#include "rig/actions/dressing_actions.hpp"
#include "rig/actions/idle.hpp"
#include "rig/actions/kitchen_actions.hpp"
#include "rig/rig_test.hpp"

namespace jumblix {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using RoomActionsTest = RigTest;

bool isIdle(const CharView& view) {
  // Body and face run separately, so either may come to rest before the other; both are needed.
  return view.getAnimId() == "idle" && view.face().atRest();
}

TEST_F(RoomActionsTest, EveryKitchenActionCompletesOnceAndEndsAtRestForEveryone) {
  using Action = void (*)(CharView&, const Callback<>&);
  using Done = const Callback<>&;
  // Lambdas adapt the actions that take a parameter struct; those that already take a view and a
  // callback go in as they are.
  const std::pair<const char*, Action> actions[]{
      {"chew", [](CharView& v, Done d) { k_chew(v, {.onComplete = d}); }},
      {"open", [](CharView& v, Done d) { k_openMouth(v, {.onComplete = d}); }},
      {"close", [](CharView& v, Done d) { k_closeMouth(v, {.onComplete = d}); }},
      {"like", [](CharView& v, Done d) { k_like(v, {.onComplete = d}); }},
      {"like, face",
       [](CharView& v, Done d) {
         // Filled by position, so this entry depends on the order of the struct's fields, unlike
         // its neighbours, which name them.
         k_like(v, {true, d});
       }},
      {"dislike",
       [](CharView& v, Done d) { k_dislike(v, {.faceWithReturn = true, .onComplete = d}); }},
      {"dislike, plain", [](CharView& v, Done d) { k_dislike(v, {.onComplete = d}); }},
      {"dislike, face",
       [](CharView& v, Done d) { k_dislike(v, {.skipBody = true, .onComplete = d}); }},
      {"burn", [](CharView& v, Done d) { k_burn(v, {.onComplete = d}); }},
      {"spit", [](CharView& v, Done d) { k_spit(v, {.onComplete = d}); }},
      {"refuse", [](CharView& v, Done d) { k_refuse(v, {.onComplete = d}); }},
      {"smile", k_smile},
      {"oh", k_oh},
      {"neutral", k_neutral},
      {"blow", k_blow},
  };
  for (const CharID id : allCharIDs) {
    CharView& view = enter(RoomID::kitchen, {id});
    for (const auto& [name, action] : actions) {
      for (int draw = 0; draw < 6; ++draw) {
        SCOPED_TRACE(std::to_string(charNum(id)) + " " + name);
        // Set back before every round, so that the check after the return to idle sees this
        // round's completions alone.
        completions = 0;
        action(view, done());
        ASSERT_TRUE(stepUntilDone());
        // The kitchen follows these two up itself.
        if (view.face().isChewing() || view.face().mouthIsOpen()) returnToIdle(view);
        ASSERT_TRUE(stepUntil([&] { return isIdle(view); }));
        // Checked once the character is idle again and not straight after the first call, so that
        // a second completion on the way back is caught.
        EXPECT_EQ(completions, 1);
      }
    }
  }
  EXPECT_THAT(journaled(Journal::Type::log), Each(Not(HasSubstr("WARNING"))));
}

TEST_F(RoomActionsTest, TheLipsStayOnTheStrawUntilTheyAreClosed) {
  for (const CharID id : allCharIDs) {
    SCOPED_TRACE(charNum(id));
    CharView& view = enter(RoomID::kitchen, {id});
    k_drink(view);
    wait(10s);
    EXPECT_EQ(view.face().getSeq(), Expr::drink);
    k_closeMouthDrink(view);
    // The drink does not end by itself within ten seconds; after closing, body and face have 60
    // frames, about two seconds, to settle.
    EXPECT_TRUE(stepUntil([&] { return isIdle(view); }, 60));
  }
}

TEST_F(RoomActionsTest, TheIdleLoopJoinsItselfAndCanLeaveTheFaceForOneCycle) {
  CharView& view = enter(RoomID::kitchen);
  view.setFace({.seq = Expr::drink});
  fs_idle(view, {.skipFace = SkipFace::first});
  stepToFrame(view, 100);
  EXPECT_EQ(view.face().getSeq(), Expr::drink);
  // Frame 100 still belongs to the cycle that spares the face. The next step begins a new cycle,
  // which puts the face to rest.
  step();
  EXPECT_TRUE(isIdle(view));

  stepToFrame(view, 100);
  returnToIdle(view);
  // Called at the end of a cycle, the return joins the loop at 99 and does not start again from 1;
  // twenty frames later a full cycle from frame 1 is running.
  EXPECT_EQ(view.curAnim()->startFr, 99);
  step(20);
  EXPECT_EQ(view.curAnim()->startFr, 1);
}

TEST_F(RoomActionsTest, TheSteamOfOneBurnFadesWithoutForgettingThatOfTheNext) {
  CharView& view = enter(RoomID::kitchen, {CharID::char4});
  view.vars.mouthY = -1790;
  k_burn(view);
  stepToFrame(view, 3);
  // The handle goes empty when its node is removed, which is how the test sees the steam of this
  // burn vanish.
  const Handle<Node> first = view.vars.burnEmitter;
  EXPECT_EQ(first->y, -1750);
  EXPECT_EQ(view.parts.arms.left.handGr->xScale, -1);

  k_burn(view, {.willDoTrick = true});
  wait(2300ms);
  EXPECT_FALSE(first);
  // The first steam's end must not clear the variable, which by now refers to the steam of the
  // second burn.
  EXPECT_TRUE(view.vars.burnEmitter);
  EXPECT_EQ(view.parts.arms.left.handGr->xScale, 1);

  const Handle<Node> second = view.vars.burnEmitter;
  k_burn(view);
  stepToFrame(view, 3);
  const Handle<Node> third = view.vars.burnEmitter;
  enter(RoomID::dressing, {CharID::char4});
  EXPECT_FALSE(second || third) << "no steam follows it into the next room";
}

TEST_F(RoomActionsTest, EveryReactionToClothesAndTapsEndsOnceAndAThirdAreTheFaceAlone) {
  using enum ReactArea;
  for (const CharID id : allCharIDs) {
    CharView& view = enter(RoomID::dressing, {id});
    int faceOnly = completions = 0;
    for (const ReactArea area : {tops, pants, head, body}) {
      for (const Reaction reaction : {Reaction::dislike, Reaction::neutral, Reaction::like}) {
        d_react(view, {reaction, area, reaction == Reaction::like, done()});
        // Read straight after the call: a body still in "idle" means that the reaction moves the
        // face alone. Four areas with three reactions make 12 calls, of which 4 are such.
        faceOnly += view.getAnimId() == "idle";
        ASSERT_TRUE(stepUntilDone());
        EXPECT_TRUE(isIdle(view));
        // Gives a late second completion time to arrive before the total of 12 is checked.
        wait(1s);
      }
    }
    EXPECT_EQ(completions, 12);
    EXPECT_EQ(faceOnly, 4);
  }
}

TEST_F(RoomActionsTest, EveryoneSlidesInAndFliesOutAgain) {
  SoundTable table(services, "zSounds/dressing/",
                   {{"char_exit", "fly.mp3"}, {"char_enter", "slide_in.mp3"}});
  const ActionSounds sounds(platform, life, table);
  for (const CharID id : allCharIDs) {
    SCOPED_TRACE(charNum(id));
    CharView& view = enter(RoomID::dressing, {id});
    // The journal keeps the sounds of earlier characters, so only those after this point belong to
    // the present one.
    const auto heardBefore = std::ssize(soundsPlayed());
    const double start = view.x;
    d_slide_in(view, {sounds, fromCurrent, fromCurrent, done()});
    stepToFrame(view, 3);
    // The shadow is hidden during the slide and is back when it completes.
    EXPECT_EQ(view.shadow().alpha, 0);
    ASSERT_TRUE(stepUntilDone());
    EXPECT_EQ(view.shadow().alpha, 1);
    EXPECT_GT(std::abs(view.x - start), 500);

    d_flyUp(view, {sounds, done()});
    ASSERT_TRUE(stepUntilDone());
    // Up is negative, so the figure ends more than 1500 above its own origin. The body part moves
    // here, not the view.
    EXPECT_LT(view.parts.inside->y, -1500);

    const std::vector<std::string> heard = soundsPlayed();
    EXPECT_THAT(std::vector(heard.begin() + heardBefore, heard.end()),
                ElementsAre(HasSubstr("slide_in.mp3"), HasSubstr("/exited_"), HasSubstr("/jump_"),
                            HasSubstr("fly.mp3")));
  }
}

}  // namespace
}  // namespace jumblix

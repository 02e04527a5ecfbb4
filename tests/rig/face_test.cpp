/*
 * Drives the face through its sequences, blinks, voices and looks, and through the moods that a
 * distance sport brings on. Tests enter a room, set a face or a look target, step the frames and
 * read back the running sequence, the sound journal or the iris positions. The mood tests add a
 * fake race whose speed and distance they change while the mood loop runs.
 */
#include <set>

#include "platform/audio/audio.hpp"
#include "rig/actions/expressions.hpp"
#include "rig/face/sequences.hpp"
#include "rig/rig_test.hpp"

namespace jumblix {
namespace {

using enum CharID;
using testing::ElementsAre;
using testing::HasSubstr;
using FaceTest = RigTest;

// What is not there fails the fixture with a `missing` event.
TEST_F(FaceTest, EveryFrameAndEveryVoiceOfEverySequenceExists) {
  for (const CharID id : allCharIDs) {
    // A new table for every character, so that one character's voices cannot stand in for those
    // that another lacks.
    SoundTable table(services);
    const VoiceBags kitchen = loadVoices(platform, table, id, RoomID::kitchen);
    VoiceBags others = loadVoices(platform, table, id, RoomID::sports);
    others.merge(loadVoices(platform, table, id, RoomID::dressing));

    const auto check = [id](const std::vector<ExprSequence>& all, std::size_t count,
                            const VoiceBags& voices) {
      // The loop below checks just what the list holds, so a sequence dropped from the list would
      // go unnoticed without the count.
      EXPECT_EQ(all.size(), count);
      for (const ExprSequence& one : all) {
        SCOPED_TRACE(std::to_string(charNum(id)) + " " + one.sequence.name);
        EXPECT_FALSE(one.sequence.frames.empty());
        // An empty voice name marks a silent sequence.
        EXPECT_TRUE(one.voice.empty() || voices.contains(one.voice));
      }
    };
    check(largeFaceSequences(platform, id), 26, kitchen);
    check(smallFaceSequences(platform, id, Posture::front), 20, others);
    check(smallFaceSequences(platform, id, Posture::side), 19, others);
  }
}

TEST_F(FaceTest, SequencesRunOnIntoOthersAndCompleteAtTheEndOfTheChain) {
  struct Case {
    RoomID room;
    CharID id;
    Expr expr;
    std::vector<std::string_view> chain;
  };
  // Some sequences lead into others, and the way depends on the character: char4 goes from like
  // through likeToSimple, while char7 does so from like2 alone. hungry has no successor.
  const Case cases[]{
      {RoomID::kitchen, char4, Expr::like, {"like", "likeToSimple", "simpleNoIris"}},
      {RoomID::kitchen, char7, Expr::like, {"like", "simpleNoIris"}},
      {RoomID::kitchen, char7, Expr::like2, {"like2", "likeToSimple", "simpleNoIris"}},
      {RoomID::kitchen, char7, Expr::burnedAndRefuse, {"burnedAndRefuse", "refuse"}},
      {RoomID::sports, char7, Expr::pressure, {"pressure", "tiredSingle", "simpleNoIris"}},
      {RoomID::sports, char7, Expr::hungry, {"hungry"}},
  };
  for (const auto& [room, id, expr, chain] : cases) {
    CharView& view = enter(room, {id});
    // The completion belongs to the whole chain. Were it called after the first sequence, the
    // recorded chain would stop short.
    view.setFace({.seq = expr, .onComplete = done()});
    EXPECT_EQ(facesUntilDone(view), chain);
  }
}

TEST_F(FaceTest, ANewSequenceDropsTheCompletionAndTheTagOfTheLast) {
  CharView& view = enter(RoomID::kitchen);
  view.setFace({.seq = Expr::spit, .onComplete = done(), .exprUniqueId = "tag"});
  EXPECT_FALSE(view.face().canEat());
  // Replacing the spit drops its completion without calling it, clears the tag and lets the
  // character eat again.
  view.setFace({.seq = Expr::closeMouth});
  wait(3s);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(view.face().exprUniqueId(), "");
  EXPECT_TRUE(view.face().canEat());
}

TEST_F(FaceTest, ItBlinksAtRestButNeverOverACompletion) {
  CharView& view = enter(RoomID::dressing);
  // A blink has to come within 8 seconds at 30 frames each, plus one frame.
  EXPECT_TRUE(stepUntil([&] { return view.face().getSeq() == Expr::blink; }, 8 * 30 + 1));
  EXPECT_FALSE(view.face().eyes().visible);
  wait(150ms);
  EXPECT_TRUE(view.face().atRest());

  constexpr int frames = 20 * 30;
  for (int i = 0; i < frames; ++i) {
    // Resting faces with a completion are set for 20 seconds, longer than the wait for a blink. A
    // blink that cut in would swallow a completion, and the count would fall below 600.
    view.setFace({.onComplete = done()});
    step();
  }
  EXPECT_EQ(completions, frames);
}

TEST_F(FaceTest, OnlyAForcedBlinkCutsIntoAnExpression) {
  CharView& view = enter(RoomID::kitchen);
  const auto blinks = [&] {
    return stepUntil([&] { return view.face().getSeq() == Expr::blink; }, 9 * 30 + 1);
  };
  // Held on frame 1, the expression does not end by itself, so 9 seconds without a blink show that
  // it holds the blinks back.
  view.setFace({.seq = Expr::drink, .frame = 1, .onComplete = done()});
  EXPECT_FALSE(blinks());
  view.face().forceBlink = true;
  EXPECT_TRUE(blinks());
  wait(1s);
  // After a forced blink the face goes to rest, not back to the drink, whose completion is lost.
  EXPECT_TRUE(view.face().atRest());
  EXPECT_EQ(completions, 0);
}

TEST_F(FaceTest, AVoiceLastsUntilTheFaceRestsAndWaitsForTheCountdown) {
  CharView& view = enter(RoomID::sports, {char1});
  doExpr(view, Expr::tired);
  step(2);
  EXPECT_THAT(soundsPlayed(), ElementsAre());

  character.setSportSoundsAllowed(true);
  doExpr(view, Expr::tired);
  step(2);
  doExpr(view, Expr::tired);
  step(2);
  // Character 1 speaks with recordings from the char7 folder. The same sequence twice running
  // gives two different recordings, and the second replaces the first, so one sound is playing.
  EXPECT_THAT(soundsPlayed(), ElementsAre(HasSubstr("char7/tired_"), HasSubstr("char7/tired_")));
  EXPECT_NE(soundsPlayed().front(), soundsPlayed().back());
  EXPECT_EQ(platform.audio.numPlaying(), 1);

  view.setFace();
  step(2);
  EXPECT_EQ(platform.audio.numPlaying(), 0);
}

TEST_F(FaceTest, ALoopingSoundEndsWithTheClipAndLeavesTheMouthAlone) {
  CharView& view = enter(RoomID::kitchen);
  step();
  view.rig.voice.playSoundFromCharTable("sing");
  // The kitchen has no "tired" voice here, so "blow" is taken in its place. Being in the body
  // group, it plays beside "sing" and ends when a new clip starts, while "sing" goes on.
  view.rig.voice.playSoundFromCharTable(
      "tired", {.soundGroup = SoundGroup::body, .randTableIdIfMissing = "blow", .loops = -1});
  EXPECT_EQ(platform.audio.numPlaying(), 2);
  view.clips.initAnim("f_idle1");
  step();
  EXPECT_THAT(journaled(Journal::Type::soundEnd), ElementsAre(HasSubstr("blow_")));
}

TEST_F(FaceTest, ARefusalRestsForThreeSeconds) {
  CharView& view = enter(RoomID::kitchen);
  view.setFace({.seq = Expr::refuse});
  // At 30 frames a second the ninetieth step completes the three seconds.
  step(89);
  EXPECT_FALSE(view.vars.exprTime.getExprTimeAllows(Expr::refuse));
  step();
  EXPECT_TRUE(view.vars.exprTime.getExprTimeAllows(Expr::refuse));
}

TEST_F(FaceTest, TheIrisesTurnTowardsTheirTarget) {
  // Character 2's eyes are 204 apart, and its irises reach 18.
  Eyes& eyes = enter(RoomID::kitchen, {char2}).face().eyes();
  Group& toy = roomGroup->addGroup();
  toy.setPosition(eyes.localToContent({-900, -79}));
  // Points at x = -102, half the distance between the eyes, give no sideways turn. A far target is
  // held to the reach, so 1000 down gives 18, while 100 up gives 9.5.
  const std::pair<LookTarget, Point> cases[]{
      {LookDirection{90}, {18, 0}}, {Point{-102, 1000}, {0, 18}},  {Point{-102, -100}, {0, -9.5}},
      {Point{-102, 0}, {}},         {Handle<Node>(toy), {-18, 0}}, {Point{}, {}}};
  for (const auto& [target, iris] : cases) {
    eyes.look({.lookAt = target});
    step();
    EXPECT_NEAR((eyes.leftIris() - iris).length(), 0, 1e-6);
    EXPECT_EQ(eyes.leftIris(), eyes.rightIris());
  }

  eyes.look({.lookAt = Handle<Node>(toy)});
  step();
  // The toy crosses from 900 left to 900 right. The irises follow without a new look call, because
  // the target is a handle and not a fixed place.
  toy.x += 1800;
  step(2);
  EXPECT_NEAR(eyes.leftIris().x, 18, 1e-6);
}

TEST_F(FaceTest, ATimedLookCompletesUnlessItIsReplacedAndThenAsksTheRoom) {
  Eyes& eyes = enter(RoomID::kitchen).face().eyes();
  int asked = 0;
  eyes.getObjToLookAt = {life, [&] { return ++asked, LookProposal(); }};
  eyes.look({.lookAt = Point{500, 0}, .totalTime = 500ms, .onComplete = done()});
  step(5);
  // Replaces the first look after five frames. That look's 500 ms run out during the next 30
  // steps, so the zero below shows that its completion was dropped; step 31 completes the second
  // look and asks the room once.
  eyes.look({.lookAt = Point{500, 0}, .totalTime = 1s, .onComplete = done()});
  step(30);
  EXPECT_EQ(completions + asked, 0);
  step();
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(asked, 1);

  character.pause();
  EXPECT_FALSE(eyes.eyesAreActive());
}

class MoodTest : public RigTest {
protected:
  MoodTest() {
    // The body runs after all members are built, so `sport` may be used although it is declared
    // last. Ending it ends these callbacks together.
    funcs = {.allowDefaults = {sport, [] { return true; }},
             .charHasStopped = {sport, [this] { return speed == 0; }},
             .charGoesFasterThan = {sport, [this](double ratio) { return speed > ratio; }},
             .charIsAfterDist = {sport, [this](double ratio) { return distance > ratio; }},
             .getTimeFromStart = {sport, [] { return Millis(9s); }}};
  }

  std::set<std::string_view> moodsOver(Millis time) {
    // The set sorts the names and drops repeats, so the expected lists are alphabetical and say
    // nothing about order in time.
    std::set<std::string_view> moods;
    for (Millis passed{}; passed < time; passed += frameTime) {
      step();
      if (!view.face().atRest()) moods.insert(nameOf(view.face().getSeq()));
    }
    return moods;
  }

  CharView& view = enterSideways();
  double speed = 0;
  double distance = 0;
  DistanceSportFuncs funcs;
  Lifetime sport;
};

TEST_F(MoodTest, TheMoodFollowsTheRaceAndEndsWithTheSport) {
  doExprOnDistanceSports(view, funcs, {.expr = Expr::tired, .reason = MoodReason::startSport});
  EXPECT_THAT(moodsOver(120s), ElementsAre("bored", "excited"));

  speed = 1;
  distance = 0.4;
  // The result is thrown away: these seconds let a mood from the standing phase finish before the
  // running moods are collected.
  moodsOver(5s);
  EXPECT_THAT(moodsOver(120s), ElementsAre("excited", "pressure", "tiredSingle"));

  sport.end();
  moodsOver(5s);
  EXPECT_THAT(moodsOver(20s), ElementsAre());
}

TEST_F(MoodTest, TheHungryPopUpHoldsTheLoopUntilItHasGone) {
  Callback<> gone;
  funcs.callHungryPopup = {sport,
                           [&](const Callback<>& onDone) { return !std::exchange(gone, onDone); }};
  doExprOnDistanceSports(view, funcs);
  EXPECT_THAT(moodsOver(20s), ElementsAre());
  gone();
  EXPECT_THAT(moodsOver(30s), ElementsAre("bored"));
}

}  // namespace
}  // namespace jumblix

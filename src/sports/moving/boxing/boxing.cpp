/*
 * Runs the boxing sport, in which each tap throws a punch at a hanging bag and hits are counted as
 * repetitions. A start leads through an optional demonstration and the countdown to live input.
 * From then on a tap starts a strike clip, the physics collision reports the hit, and an event in
 * the clip notices when none has come. The state in `bout_` ties these callbacks together, and the
 * frame step drives the demonstration, the idle reminder and the gloves.
 */
#include "foundation/maths/random_table.hpp"
#include "foundation/services.hpp"
#include "platform/physics/body.hpp"
#include "platform/time/clock.hpp"
#include "platform/time/timers.hpp"
#include "rig/actions/exercises.hpp"
#include "rig/actions/expressions.hpp"
#include "rig/parent_char.hpp"
#include "rig/view/posing.hpp"
#include "shell/help_hand.hpp"
#include "sports/footsteps.hpp"
#include "sports/gym/gym_scenery.hpp"
#include "sports/input_catcher.hpp"
#include "sports/kit/obj_list.hpp"
#include "sports/kit/sport_kit.hpp"
#include "sports/moving/boxing/boxer_faces.hpp"
#include "sports/moving/boxing/sandbag.hpp"
#include "sports/moving/frame_step.hpp"
#include "sports/moving/hunger.hpp"
#include "sports/moving/moving_sports.hpp"
#include "sports/moving/twenty_reps.hpp"

namespace jumblix::sports {
namespace {

constexpr RepScoring scoring{.weightPerRep = 0.5, .maxFaults = {13, 7, 0}};
constexpr Point charPlace{halfW - 600, 1450};
// Derived from the character's place, so that moving him keeps the bag within the same reach: its
// x comes to halfW - 600 + 670 = halfW + 70.
constexpr Point bagPlace{charPlace.x + 670, halfH - 180};
constexpr int missFrame = 12;
constexpr Millis hitSpacing = 100ms;
constexpr int idleFramesUntilHelp = 150;
constexpr int demoPunches = 2;

// Loops on guard before the boxer gets bored.
constexpr int normalPatience = 4;
constexpr int patienceAtStart = 8;

class Boxing final : public SportModule {
public:
  explicit Boxing(const SportParams& params) : params_(params) {
    furnishGym(params_, *group_).toBack();
    bag_->collision.set(life_, [this](const CollisionEvent& event) {
      if (event.phase == CollisionEvent::Phase::began) onBagTouched();
    });

    scaleCharacter(view_, 0.9);
    moveWholeArm(view_, Limb::left, {.x = -50, .y = 0});
    group_->insert(view_);
    view_.shadow().initShadow({.visibleOnDemo = true,
                               .group = group_.get(),
                               .x = view_.x - 280,
                               .y = view_.y - 100,
                               .scRatio = 1.1});
    loadSounds();
    // This stays last, so that the list takes in what the members and the lines above have put
    // into the group.
    if (!params.skipDemo) objListOf(*group_).addChildrenOf(*group_);
  }

  void start(bool /*firstTime*/) override {
    view_.setPosition(charPlace);
    params_.helpHand.stopHelp({.reset = true, .keepInGroup = true});
    bout_ = {};
    // A delayed step of an earlier demonstration must not reach into the new bout.
    timer_.cancel();
    score_.reset();
    faces_.reset();
    stepAfterClips(frameListener_, life_, [this] { onFrame(); });

    // Without a demonstration this guard lasts through the countdown, whose loops count too, hence
    // the greater patience.
    guard(params_.skipDemo ? patienceAtStart : normalPatience);
    if (params_.skipDemo) return prepareToStart(false);

    params_.SPC.onStartDemo(*group_);
    bout_.phase = Phase::demo;
    timer_ = services_.timers.after(500ms, life_, [this] { bout_.mayPunch = true; });
  }

  void prepareToStart(bool demoInterrupted) override {
    // Leaving the demo phase stops onFrame() from calling demonstrate() again, and cancelling the
    // timer drops a punch that is still due.
    bout_.phase = Phase::waiting;
    bout_.mayPunch = false;
    timer_.cancel();
    // The second tap of the demonstration may still be to come.
    if (demoInterrupted) params_.helpHand.stopHelp({.reset = true, .keepInGroup = true});
    params_.SPC.prepareToStart(
        *group_, {.whistle = {.sc = 0.8, .y = -240},
                  .demoInterrupted = demoInterrupted,
                  .onAfterHideDemo = {life_, [this](bool) { guard(patienceAtStart); }},
                  .onFinishCountDown = {life_, [this] { onFinishCountDown(); }}});
  }

  PerformanceText& getPerformanceText() override { return score_.counter(); }

private:
  enum class Phase { waiting, demo, started };

  /// What a replay forgets.
  struct Bout {
    Phase phase = Phase::waiting;
    // False from the start of a punch until its clip completes. Taps are refused during that time,
    // and only then does a touch of the bag count as a blow.
    bool mayPunch = false;
    BoxingType side = BoxingType::right;
    bool punchHit = false;
    bool punchMissed = false;
    bool missMayCount = true;  ///< Several misses in a row count as one.
    int idleFrames = 0;
    int demoPunches = 0;
  };

  // Turns false as soon as the score is finished, although the phase stays `started`. Taps,
  // scoring and reminders all end with it.
  bool playing() const { return bout_.phase == Phase::started && !score_.finished(); }

  void loadSounds() {
    loadFootsteps(sounds_);
    // The numbers in these names must match what punchTable_ and chainTable_ give, because
    // onBagTouched() puts the names together from them.
    for (const std::string id : {"chain1", "chain2", "chain3", "punch1", "punch2", "punch3"}) {
      sounds_.loadSounds("zSounds/sports/boxing/", {{id, id + ".mp3"}});
    }
  }

  void onFinishCountDown() {
    params_.control.setReceiver({life_, [this] { onTap(); }});
    params_.control.setActive(true);
    bout_.phase = Phase::started;
    bout_.mayPunch = true;
    if (!askForFood(params_, view_)) doExpr(view_, Expr::excited, {.storeExprTime = true});
  }

  void guard(int patience) {
    // The count lives in the closure, so each call of guard() begins again at zero. Hunger is
    // asked about first, and a face is chosen only if it has not taken over.
    const auto onLoop = [this, patience, loops = 0]() mutable {
      ++loops;
      if (!playing() || askForFood(params_, view_)) return;
      faces_.onGuardLoop(loops, patience, score_.tiring());
    };
    s_boxing(view_,
             {.loops = endlessLoops, .sounds = actionSounds_, .onCompleteLoop = {life_, onLoop}});
  }

  void onTap() {
    if (!playing() || !bout_.mayPunch) return;

    params_.helpHand.stopHelp({.reset = true, .keepInGroup = true});
    bout_.idleFrames = 0;
    punch();
    faces_.onPunch();
    score_.counter().holdColor();
    // The clip has to be fetched after punch(), or the check would be attached to the guard loop
    // that the punch replaces.
    if (CurAnim* strike = view_.curAnim()) {
      strike->addCustomEvent(missFrame, {life_, [this] { checkForMiss(); }});
    }
  }

  void punch() {
    bout_.mayPunch = bout_.punchHit = bout_.punchMissed = false;
    const auto onComplete = [this] {
      // The side changes only once the strike is over, because onBagTouched() still reads it to
      // tell which arm has landed. The guard that follows starts with the normal patience.
      bout_.side = bout_.side == BoxingType::right ? BoxingType::left : BoxingType::right;
      bout_.mayPunch = true;
      guard(normalPatience);
    };
    s_boxing(view_,
             {.type = bout_.side, .sounds = actionSounds_, .onComplete = {life_, onComplete}});
  }

  void checkForMiss() {
    // A hit that came before frame 12 has settled this punch already.
    if (bout_.punchHit) return;

    bout_.punchMissed = true;
    score_.counter().flash(TextColor::red);
    // Every miss flashes red, but only the first of a row goes further. Miss, miss, hit, miss
    // makes two faults, since the hit sets missMayCount again.
    if (!std::exchange(bout_.missMayCount, false)) return;
    score_.countFault();
    faces_.onMiss();
  }

  void onBagTouched() {
    const Millis now = services_.clock.now();
    if (bout_.mayPunch || reached(hitSpacing, now - lastHitTime_)) return;

    lastHitTime_ = now;
    bag_->body()->applyForce({bout_.side == BoxingType::right ? 100.0 : 80.0, 0});
    // The push comes before this test, so the bag also swings under the punches of the
    // demonstration, without sound or score.
    if (!playing()) return;

    sounds_.playSound("punch" + std::to_string(punchTable_.giveRandomValue()));
    sounds_.playSound("chain" + std::to_string(chainTable_.giveRandomValue()));
    bout_.punchHit = bout_.missMayCount = true;
    // A blow that lands after frame 12 was already flagged as missed. It keeps the red flash but
    // still counts as a repetition, and it ends the row of misses.
    score_.counter().flash(std::exchange(bout_.punchMissed, false) ? TextColor::red
                                                                   : TextColor::green);
    score_.countRep();
  }

  void onFrame() {
    if (playing()) {
      score_.counter().step();
      // Testing for equality starts the reminder once, at frame 150, while the count runs on past
      // it. The count returns to 0 when the reminder's loops end or the player taps.
      if (++bout_.idleFrames == idleFramesUntilHelp) remind();
    } else if (bout_.phase == Phase::demo && bout_.mayPunch) {
      demonstrate();
    }
    // Outside the branches, because the striking circles must stay on the hands in every phase.
    gloves_.followHands();
  }

  void remind() {
    tapOnBag(
        {.delay = 1000ms, .loops = 3, .onLoopsEnd = {life_, [this] { bout_.idleFrames = 0; }}});
  }

  void demonstrate() {
    // The bare name is the constant 2, as the counter is reached through `bout_`. Calls one and
    // two each show a tap and a punch, and the third moves on to the countdown.
    if (++bout_.demoPunches > demoPunches) return prepareToStart(false);

    const auto onPress = [this](int /*run*/) {
      timer_ = services_.timers.after(5ms, life_, [this] {
        punch();
        faces_.onDemoPunch();
      });
    };
    // Without this, the next frame would start another demonstration step while the hand is still
    // on its way. The completed punch sets it to true again, which brings on the next step.
    bout_.mayPunch = false;
    tapOnBag({.firstDelay = bout_.demoPunches == 1 ? 0ms : 1200ms,
              .loops = 1,
              .onLoopStart = {life_, onPress}});
  }

  void tapOnBag(HelpParams help) {
    help.x = bag_->x;
    help.y = bag_->y;
    help.group = group_;
    params_.helpHand.startHelp(std::move(help));
  }

  SportParams params_;
  // Members are initialised in the order of their declaration, and many of those below use
  // `params_`, `group_` or `view_`, so these have to stay above them.
  const Services& services_ = params_.services;
  Owned<Group> group_{params_.group.addGroup("boxing")};
  CharView& view_ = params_.character.setActive(Posture::side);
  Handle<Node> bag_{hangSandbag(params_, *group_, bagPlace)};
  Gloves gloves_{params_.gymProps, *group_, view_};
  TwentyReps score_{params_, *group_, view_, scoring};
  BoxerFaces faces_{view_};
  SoundTable sounds_{services_};
  RandomTable<int> punchTable_ = createRandomTable(services_, 3);
  RandomTable<int> chainTable_ = createRandomTable(services_, 3);
  Bout bout_;
  Millis lastHitTime_ = -10s;
  Task timer_;
  FrameListener frameListener_{services_.frames};
  Lifetime life_;
  ActionSounds actionSounds_{services_, life_, sounds_};
};

}  // namespace

std::unique_ptr<SportModule> createBoxing(const SportParams& params) {
  return std::make_unique<Boxing>(params);
}

}  // namespace jumblix::sports

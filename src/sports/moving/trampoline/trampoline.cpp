/*
 * Counts jumps on a trampoline, where a tap low over the cloth pushes the character up. onTap()
 * works out the impulse, jump() passes it to the cloth and the jumper, and the frame step waits
 * for the top of the flight to score it. The demonstration goes through the same jump() with fixed
 * impulses. Play holds what belongs to one round, and its phase decides whether taps, the
 * demonstration or neither can act.
 */
#include "foundation/maths/lists.hpp"
#include "foundation/maths/random_table.hpp"
#include "foundation/services.hpp"
#include "foundation/sounds/sound_table.hpp"
#include "platform/time/clock.hpp"
#include "platform/time/timers.hpp"
#include "rig/actions/expressions.hpp"
#include "rig/actions/idle.hpp"
#include "rig/parent_char.hpp"
#include "rig/view/posing.hpp"
#include "shell/help_hand.hpp"
#include "sports/input_catcher.hpp"
#include "sports/kit/obj_list.hpp"
#include "sports/kit/sport_kit.hpp"
#include "sports/moving/frame_step.hpp"
#include "sports/moving/hunger.hpp"
#include "sports/moving/moving_sports.hpp"
#include "sports/moving/trampoline/fabric.hpp"
#include "sports/moving/trampoline/jumper.hpp"
#include "sports/moving/trampoline/trampoline_scene.hpp"
#include "sports/moving/twenty_reps.hpp"

namespace jumblix::sports {
namespace {

constexpr RepScoring scoring{.weightPerRep = 0.6, .maxFaults = {13, 7, 3}};
constexpr double charScale = 0.37;
constexpr double goodApexY = 950;
constexpr double nearFabric = 50;
constexpr double loudLanding = 700;
constexpr Millis safetyStopAfter = 4000ms;

constexpr std::array demoImpulses{3.5, 4.8, 5.5, 6.0};
constexpr double demoTapHeight = 100;
constexpr Millis demoJumpGap = 500ms;

const std::vector<std::string> bounceSounds{"bounce1", "bounce2", "bounce3"};

class Trampoline final : public SportModule {
public:
  explicit Trampoline(const SportParams& params) : params_(params) {
    scaleCharacter(view_, charScale);
    for (const std::string& id : bounceSounds) {
      sounds_.loadSounds("zSounds/sports/trampoline/", {{id, id + ".mp3"}});
    }
    if (!params.skipDemo) objListOf(*group_).addChildrenOf(*group_);
    view_.face().look();
  }

  void start(bool /*firstTime*/) override {
    play_ = {};
    timer_.cancel();
    score_.reset();
    resetCharAndFabric();
    stepAfterClips(frameListener_, life_, [this] { onFrame(); });
    if (params_.skipDemo) return prepareToStart(false);

    params_.SPC.onStartDemo(*group_);
    // Until this fires the phase is waiting, so the frame step already poses the character but
    // starts no demonstration jump.
    after(600ms, [this] { play_.phase = Phase::demo; });
  }

  void prepareToStart(bool demoInterrupted) override {
    // Puts the phase back to waiting and, with the next line, drops a demonstration jump that is
    // still due. Without both, the character could jump during the countdown.
    play_ = {};
    timer_.cancel();
    params_.helpHand.stopHelp({.reset = true, .keepInGroup = true});
    params_.SPC.prepareToStart(*group_,
                               {.whistle = {.sc = 0.64, .y = -100},
                                .demoInterrupted = demoInterrupted,
                                .onAfterHideDemo = {life_, [this](bool) { resetCharAndFabric(); }},
                                .onFinishCountDown = {life_, [this] { onFinishCountDown(); }}});
  }

  PerformanceText& getPerformanceText() override { return score_.counter(); }

private:
  enum class Phase { waiting, demo, started };

  /// What a replay forgets.
  struct Play {
    Phase phase = Phase::waiting;
    std::size_t demoJumps = 0;
    int warmUpsLeft = 2;
    // Set by jump() and cleared at the top. A second push before the top leaves it set, so one
    // flight counts once however many taps drove it.
    bool awaitingApex = false;
    std::optional<Millis> lastImpulse;
  };

  bool started() const { return play_.phase == Phase::started; }
  // Also false when there has been no impulse, so callers that treat this case differently have to
  // test for it themselves.
  bool lastImpulseIsOlderThan(Millis age) const {
    return play_.lastImpulse && !reached(age, services_.clock.now() - *play_.lastImpulse);
  }
  // There is one timer for all delayed steps, so a new action takes the place of one that is still
  // waiting.
  void after(Millis delay, std::function<void()> action) {
    timer_.replaceWith(services_.timers.after(delay, life_, std::move(action)));
  }

  void resetCharAndFabric() {
    jumper_.putAtRest();
    fabric_.reset();
    idle({.skipTransition = true});
  }

  void onFinishCountDown() {
    params_.control.setReceiver({life_, [this] { onTap(); }});
    params_.control.setActive(true);
    play_.phase = Phase::started;
    if (!askForFood(params_, view_)) doExpr(view_, Expr::excited, {.storeExprTime = true});
  }

  void onTap() {
    // Rising or falling makes no difference here, only the height does. Taps at 140 or more above
    // the line are ignored.
    if (!started() || score_.finished() || jumper_.height() >= tapWindow) return;

    // Ends the idle clip but keeps its posture, from which pose() takes over.
    view_.clips.stopAnim(AfterStop::keepPosture);
    jump(impulseFor(jumper_.height(), std::abs(jumper_.velocity())));
    sounds_.playSound(bounceTable_.giveRandomValue());
  }

  void jump(double impulse) {
    play_.lastImpulse = services_.clock.now();
    play_.awaitingApex = true;
    // Has to come before the jumper's jump, which wipes out the velocity that the cloth needs for
    // its stretch.
    fabric_.takeOff(std::abs(jumper_.velocity()), jumper_.height());
    jumper_.jump(impulse);
  }

  void onFrame() {
    // Runs before the velocity is read below, since it may stop the jumper, and the idle clip can
    // then start in this same frame.
    if (started()) playFrame();
    if (play_.phase == Phase::demo) demonstrate();
    jumper_.pose();

    const double velocity = jumper_.velocity();
    const bool landed = jumper_.height() < nearFabric && fabric_.follow(velocity, jumper_.height());
    // A tap on landing has its own sound, so a hard landing adds one only when no bounce is still
    // to be heard.
    if (landed && velocity > loudLanding && started() && !isBounceSounding()) {
      sounds_.playSound(bounceTable_.giveRandomValue());
    }
    // Left out in the demonstration, which stops the idle clip while the character still stands
    // and waits for the hand to press.
    if (play_.phase != Phase::demo && velocity == 0 && view_.getAnimId() != "idle") {
      idle({.skipTransition = !started(), .transDur = 300ms});
    }
  }

  void playFrame() {
    // The velocity is negative on the way up, so the first value that is not marks the top.
    if (play_.awaitingApex && jumper_.velocity() >= 0) onApex();
    score_.counter().step();
    // Without a tap for more than 4000 ms, a character that still moves is brought to rest.
    // Forgetting the impulse keeps this from being repeated in the next frames.
    if (lastImpulseIsOlderThan(safetyStopAfter) && jumper_.velocity() != 0) {
      play_.lastImpulse.reset();
      jumper_.settle();
    }
  }

  void onApex() {
    play_.awaitingApex = false;
    // The first two jumps only gain height, and count neither as repetitions nor as faults.
    if (play_.warmUpsLeft > 0) {
      --play_.warmUpsLeft;
      return;
    }
    // Smaller y is higher, so 940 is good and 960 is a fault. The jump is counted either way.
    const bool good = view_.y <= goodApexY;
    score_.counter().flash(good ? TextColor::green : TextColor::red);
    if (!good) score_.countFault();
    score_.countRep();
  }

  void demonstrate() {
    // The pending timer covers the 50 ms between press and jump and the pause after the last one,
    // in which no further press may begin.
    if (play_.demoJumps == demoImpulses.size() || timer_.pending()) return;
    // The first jump has no impulse before it and need not wait for the gap.
    if (play_.lastImpulse && !lastImpulseIsOlderThan(demoJumpGap)) return;
    if (jumper_.velocity() < 0 || jumper_.height() >= demoTapHeight) return;

    const auto onPress = [this](int /*run*/) {
      // The impulse is taken and the index moved on at the press, not when the jump follows, so
      // onRelease() can tell that the last one has been used.
      after(50ms, [this, impulse = demoImpulses[play_.demoJumps++]] { jump(impulse); });
    };
    const auto onRelease = [this] {
      if (play_.demoJumps == demoImpulses.size()) after(700ms, [this] { prepareToStart(false); });
    };
    view_.clips.stopAnim(AfterStop::keepPosture);
    params_.helpHand.startHelp({.x = view_.x + 300,
                                .y = trampolineRestY - 300,
                                .group = group_,
                                .firstDelay = 0ms,
                                .loops = 1,
                                .onLoopStart = {life_, onPress},
                                .onLoopsEnd = {life_, onRelease}});
  }

  bool isBounceSounding() const {
    return std::ranges::any_of(
        bounceSounds, [this](const std::string& id) { return sounds_.isSoundPlaying(id); });
  }

  void idle(IdleParams params) {
    params.startY = -12;
    params.onCompleteLoop = {life_, [this] { showIdleMood(); }};
    fs_idle(view_, params);
  }

  void showIdleMood() {
    Random& random = services_.random;
    if (score_.finished() || (started() && askForFood(params_, view_))) return;
    // Half of the loops pass without a mood. Of the rest, half breathe in and out, unless he looks
    // hungry, which is left as it is.
    if (random.oneIn(2) || view_.face().getSeq() == Expr::hungry) return;
    if (random.oneIn(2)) return breatheInOut(view_);

    std::vector moods{Expr::breatheOut, Expr::breatheOutShort, Expr::bored};
    // With these two added, tired makes up two of the five entries.
    if (score_.tiring()) joinTables(moods, {Expr::tired, Expr::tired});
    doExpr(view_, random.pick(moods), {.storeExprTime = true});
  }

  SportParams params_;
  // The initialisers from here on use the members above them, such as the scene that needs the
  // group and the character. Members are built in the order of declaration, so this order has to
  // stay.
  const Services& services_ = params_.services;
  Owned<Group> group_{params_.group.addGroup("trampoline park")};
  CharView& view_ = params_.character.setActive(Posture::front);
  Fabric fabric_{buildTrampolineScene(services_, *group_, view_)};
  Jumper jumper_{view_, trampolineRestY};
  TwentyReps score_{params_, *group_, view_, scoring};
  SoundTable sounds_{services_};
  RandomTable<std::string> bounceTable_{services_, bounceSounds};
  Play play_;
  Task timer_;
  FrameListener frameListener_{services_.frames};
  Lifetime life_;
};

}  // namespace

std::unique_ptr<SportModule> createTrampoline(const SportParams& params) {
  return std::make_unique<Trampoline>(params);
}

}  // namespace jumblix::sports

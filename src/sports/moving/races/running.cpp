/*
 * Runs the character with two looping clips, a normal and a fast one. The first tap starts the
 * normal clip, and later taps count only through the average interval, which events at chosen
 * frames and at the loop ends compare with the present gait. From there the run takes on a new
 * speed, changes clips or stops. Each change of gait goes through run(), which swaps the clip, the
 * footsteps and the camera's look-ahead together.
 */
#include "rig/actions/running.hpp"

#include <cmath>

#include "foundation/sounds/sound_table.hpp"
#include "rig/actions/idle.hpp"
#include "shell/help_params.hpp"
#include "sports/folders.hpp"
#include "sports/moving/moving_sports.hpp"
#include "sports/moving/races/pace.hpp"
#include "sports/moving/races/tap_race.hpp"

namespace jumblix::sports {
namespace {

constexpr RaceConfig race{.demoLength = 3000,
                          .length = 37000,
                          .charY = 1250,
                          .cameraDamping = 13,
                          .restingLookAhead = 200,
                          .runOutScreens = 1 / 1.2,
                          .shadow = {.scRatio = 1.3},
                          .shadowOffset = {20, -10}};

struct Stride {
  Motion motion;
  std::string_view clip;
  std::string_view footsteps;
  double lookAhead;
  std::array<int, 2> stopFrames;  ///< From which the stop clip can take over.
};

constexpr Stride normalStride{s_run, "s_run", "run_slow", 600, {9, 20}};
constexpr Stride fastStride{s_runFast, "s_runFast", "run_fast", 800, {6, 13}};
constexpr std::string_view stopClip = "s_stopRun";
/// Of the fast run: where its legs match the first frame of the normal one.
constexpr int slowDownFrame = 18;

/// The rhythm is looked at only where one clip can take over from another without a jolt.
class Running final : public TapRace {
public:
  explicit Running(const SportParams& params)
      : TapRace(params, race),
        sounds_(params.services, sportsSoundsDir,
                {{"run_slow", "run_slow.mp3"}, {"run_fast", "run_fast.mp3"}}) {}

private:
  void onReset() override {
    sounds_.stopAllSounds();
    view_.runSpeed = runVars.minSpeedNormal;
    stand();
  }

  void onAfterHideDemo() override { stand(); }

  HelpParams demonstration() override {
    return {.firstDelay = 1ms,
            .delay = 100ms,
            .loops = 100,
            .onLoopsStart = {life_, [this] { runForDemo(); }},
            .onLoop = {life_, [this](int /*run*/) { return HelpChange{!course_.inDemo()}; }}};
  }

  void onTap() override {
    // While he runs, a tap needs no action here: TapRace has already added it to the history that
    // the next pace check reads.
    if (isMoving()) return;

    showJustStarted();
    // A tap during the stop clip picks the run up again with runSpeed as it is. From any other
    // clip he starts at the lowest speed.
    if (view_.getClipId() != stopClip) view_.runSpeed = runVars.minSpeedNormal;
    run(Gait::normal);
  }

  bool isMoving() const override {
    return view_.getClipId() == normalStride.clip || view_.getClipId() == fastStride.clip;
  }

  // Not the mere opposite of isMoving(): during a clip that is neither a run, the stop nor idle,
  // both are false.
  bool hasStopped() const override {
    return view_.getAnimId() == stopClip || view_.getAnimId() == "idle";
  }

  // stop() leaves runSpeed as it was, so the speed counts only while a run clip plays. The ratio
  // spans both gaits, from the slowest normal to the quickest fast speed.
  bool goesFasterThan(double ratio) const override {
    return isMoving() &&
           view_.runSpeed > std::lerp(runVars.minSpeedNormal, runVars.maxSpeedFast, ratio);
  }

  void stand() {
    fs_idle(view_, {.skipTransition = true});
    view_.shadow().updateShadow();
  }

  void runForDemo() {
    const auto stopIfOver = [this] {
      if (!course_.inDemo()) stop();
    };
    // Starts the clip directly, since the events of run() would find no race being played, get no
    // pace and stop him at the first check.
    s_run(view_, {.loops = endlessLoops, .onCompleteLoop = {life_, stopIfOver}});
    course_.lookAhead({.x = normalStride.lookAhead});
  }

  void run(Gait gait) {
    const bool fast = gait == Gait::fast;
    const Stride& stride = fast ? fastStride : normalStride;
    const auto onLoopEnd = [this, gait] {
      // checkPace() has to come first in the condition, because it also sets the speed or stops
      // the runner. Behind the test of the gait it would be skipped at the end of each fast loop.
      if (checkPace(gait) == Gait::fast && gait == Gait::normal) speedUp();
    };
    CurAnim* anim = startMotion(view_, stride.motion,
                                {.loops = endlessLoops, .onCompleteLoop = {life_, onLoopEnd}});
    if (!anim) return;

    for (const int frame : stride.stopFrames) {
      // These events adjust the speed or stop him, and ignore a wish for the other gait. Speeding
      // up waits for the end of the normal loop, slowing down for slowDownFrame.
      anim->addCustomEvent(frame, {life_, [this, gait] { checkPace(gait); }});
    }
    if (fast) anim->addCustomEvent(slowDownFrame, {life_, [this] { slowDownIfDue(); }});

    // Ends the footsteps of the gait before, which loop without end and would sound along with the
    // new ones.
    sounds_.stopAllSounds();
    sounds_.playSound(stride.footsteps, {.loops = endlessLoops});
    course_.lookAhead({.x = stride.lookAhead});
  }

  /// Answers the gait that the taps ask for, and takes on its speed if it is the present one.
  std::optional<Gait> followRhythm(Gait gait) {
    const auto pace = course_.playing() ? paceFor(averageInterval(), gait) : std::nullopt;
    if (!pace) return std::nullopt;

    if (pace->gait == gait) view_.runSpeed = pace->runSpeed;
    return pace->gait;
  }

  /// The same, and stops the runner when they ask for none.
  std::optional<Gait> checkPace(Gait gait) {
    const std::optional<Gait> wanted = followRhythm(gait);
    if (!wanted) stop();
    return wanted;
  }

  void speedUp() {
    showMood(Expr::pressure);
    // followRhythm() does not take on the speed of another gait, so the new one begins at its slow
    // edge until the next check. slowDownIfDue() likewise enters the normal gait at its top speed.
    view_.runSpeed = runVars.minSpeedFast;
    run(Gait::fast);
  }

  void slowDownIfDue() {
    // An empty answer also differs from normal and returns here, which leaves stopping to the
    // checks at the stop frames and the loop end.
    if (followRhythm(Gait::fast) != Gait::normal) return;

    if (!isAnyOf(view_.face().getSeq(), Expr::excited, Expr::hungry)) showMood(Expr::tired);
    view_.runSpeed = runVars.maxSpeedNormal;
    run(Gait::normal);
  }

  void stop() {
    course_.lookAhead({.x = race.restingLookAhead});
    s_stopRun(view_, {.skipTransition = true,
                      .onComplete = {life_, [this] { fs_idle(view_, {.transDur = 300ms}); }}});
    sounds_.stopAllSounds();
    showJustStopped();
  }

  SoundTable sounds_;
};

}  // namespace

std::unique_ptr<SportModule> createRunning(const SportParams& params) {
  return std::make_unique<Running>(params);
}

}  // namespace jumblix::sports

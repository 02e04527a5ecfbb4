/*
 * Starts the side view's running, stopping, jumping and tripping clips, and moves the view by
 * steps scaled with absc. Run, fast run and stop look up the current clip and frame in a join
 * table, so that the next clip can begin on a matching stride. That lookup reads the clip still
 * playing, so it has to come before the new one starts.
 */
#include "rig/actions/running.hpp"

#include <array>
#include <span>

#include "rig/actions/moving.hpp"
#include "rig/view/char_view.hpp"

namespace jumblix {
namespace {

constexpr std::string_view run = "s_run";
constexpr std::string_view runFast = "s_runFast";
constexpr double runStep = 50;
constexpr double fastStep = 70;

constexpr double stopStep = 30;
constexpr int lastSkiddingFrame = 14;
constexpr int unmatchedStopFrame = 3;

constexpr int takeOffFrame = 7;
constexpr double flightFactor = 2.3;

/// Where the legs of a running clip stand as they do at a frame of the next one.
struct Join {
  std::string_view clip;
  int frame;  ///< From 0 down it counts back from the last frame.
  int startFr;
};

// Read {runFast, 8, 13} as: a fast run at frame 8 goes on in s_run at frame 13.
constexpr auto joinsToRun =
    std::to_array<Join>({{runFast, -1, 1}, {runFast, 8, 13}, {run, 1, 1}, {run, 0, 1}});
constexpr auto joinsToRunFast = std::to_array<Join>(
    {{run, 1, 2}, {run, 0, 2}, {run, 17, 12}, {runFast, 1, 1}, {runFast, 0, 1}});
constexpr auto joinsToStop =
    std::to_array<Join>({{run, 9, 9}, {run, 20, 13}, {runFast, 6, 8}, {runFast, 13, 13}});

// Gives the start frame of the first entry whose clip and frame both match exactly. With no clip
// playing, or a frame between the listed ones, there is no join.
std::optional<int> findJoin(const CharView& view, std::span<const Join> joins) {
  const CurAnim* anim = view.curAnim();
  if (!anim) return std::nullopt;
  for (const Join& join : joins) {
    // In a clip whose last frame is 20, an entry of 0 means frame 20 and -1 means frame 19.
    const int frame = join.frame > 0 ? join.frame : anim->lastFrame() + join.frame;
    if (anim->id == join.clip && anim->frame == frame) return join.startFr;
  }
  return std::nullopt;
}

Step pace(const CharView& view, double usual) {
  // Both factors are read afresh on each frame. A usual step of 50 at a scale of 0.6 moves the
  // view by 30.
  return [&view, usual](int /*frame*/) { return view.runSpeed.value_or(usual) * view.absc; };
}

/// A loop that was joined in the middle starts every later pass from its normal frame.
void restartFrom(CharView& view, CurAnim& anim, int normalStart) {
  anim.loopUnderCondition = {view, [&anim, normalStart, condition = anim.loopUnderCondition] {
                               anim.startFr = normalStart;
                               anim.skipTransition = true;
                               anim.loopUnderCondition = condition;
                               return !condition || condition();
                             }};
}

struct RunLoop {
  std::string_view clip;
  double step;
  int normalStart;
};

void startRunLoop(CharView& view, const RunLoop& loop, const MotionParams& params,
                  std::optional<int> join) {
  // The caller's start frame wins over a join.
  const std::optional<int> startFr = params.startFr ? params.startFr : join;
  AnimOptions options = passes(params);
  options.startFr = startFr.value_or(1);
  // A join skips the transition even if the caller asked for one, as the legs already match. With
  // a start frame from the caller that no longer holds, and only the caller's wish counts.
  options.skipTransition = (join && !params.startFr) || params.skipTransition.value_or(false);
  options.loopUnderCondition = params.loopUnderCondition;
  options.shadow = ShadowUse::withoutX;

  CurAnim* anim = startMoving(view, loop.clip, options, pace(view, loop.step));
  // A fast run joined at 12 needs this, or its later passes would begin at 12 instead of 2. A run
  // joined at 1 is already at its normal start.
  if (anim && startFr && startFr != loop.normalStart) restartFrom(view, *anim, loop.normalStart);
}

}  // namespace

void s_run(CharView& view, const MotionParams& params) {
  // After a fall the run counts as joined at frame 1, which also makes it skip the transition.
  const std::optional<int> join = view.getAnimId() == "trip" ? 1 : findJoin(view, joinsToRun);
  startRunLoop(view, {run, runStep, 1}, params, join);
}

void s_runFast(CharView& view, const MotionParams& params) {
  startRunLoop(view, {runFast, fastStep, 2}, params, findJoin(view, joinsToRunFast));
}

void s_stopRun(CharView& view, const MotionParams& params) {
  AnimOptions options = onePass(params);
  // The caller's frame comes first, then a matching stride, then frame 3.
  options.startFr =
      params.startFr.value_or(findJoin(view, joinsToStop).value_or(unmatchedStopFrame));
  options.skipTransition = params.skipTransition.value_or(true);
  options.transDur = params.transDur.value_or(defaultTransDur);
  options.shadow = ShadowUse::withoutX;
  // The skid ends after frame 14: at a scale of 0.6 the view moves 18 a frame up to there, then
  // stands still while the clip plays on.
  startMoving(view, "s_stopRun", options,
              [&view](int frame) { return frame <= lastSkiddingFrame ? stopStep * view.absc : 0; });
}

void s_jump(CharView& view, const MotionParams& params) {
  AnimOptions options = onePass(params);
  options.stopsAll = false;
  options.skipTransition = true;
  options.useXPos = RootUse::none;
  options.shadow = ShadowUse::withoutX;
  // With no runSpeed and a scale of 0.6, the view moves 30 a frame up to frame 6 and 69 from frame
  // 7.
  const auto step = [onFoot = pace(view, runStep)](int frame) {
    return onFoot(frame) * (frame >= takeOffFrame ? flightFactor : 1);
  };
  const char* clip = params.tooLate ? "s_jump_left_foot_before_trip" : "s_jump_left_foot";
  if (CurAnim* anim = startMoving(view, clip, options, step)) anim->globId = "jump";
}

void s_trip(CharView& view, const MotionParams& params) {
  const int asked = params.variation.value_or(0);
  // A missing variation becomes 0 and is treated like any other number outside 1 and 2: the fall
  // is drawn at random.
  const int variation = asked == 1 || asked == 2 ? asked : view.platform().random.upTo(2);
  AnimOptions options = onePass(params);
  options.skipTransition = view.getClipId() == run;
  options.shadow = ShadowUse::withoutX;
  // moveStep is copied at the start and holds for the whole fall; without it, runSpeed is followed
  // frame by frame, and 70 is the last resort.
  const auto step = [&view, moveStep = params.moveStep](int /*frame*/) {
    return moveStep.value_or(view.runSpeed.value_or(fastStep)) * view.absc;
  };
  CurAnim* anim = keepMoving(view, variation == 1 ? "s_trip1" : "s_trip2", options, step);
  if (!anim) return;

  anim->globId = "trip";
  // The sounds are copied into the callbacks, because params need not outlive this call.
  anim->addCustomEvent(3,
                       sportSound(view, [sounds = params.sounds] { sounds.play("hurdle_hit"); }));
  anim->addCustomEvent(5, sportSound(view, [sounds = params.sounds] { sounds.play("trip"); }));
}

}  // namespace jumblix

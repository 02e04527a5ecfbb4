/*
 * Starts the clips of skis and snowboard and moves the rider in two separate parts: the view
 * carries x, its inner part the height. Rides and stops use the shared riding helpers, while jumps
 * wait for their take-off frame and then run a chain of height tweens beside one glide in x. When
 * the glide ends, a step per frame takes over x again. Trips bring the rider back down to the
 * riding height, except for the one through the ball.
 */
#include "foundation/tweens/tweens.hpp"
#include "rig/actions/boards.hpp"
#include "rig/actions/riding.hpp"
#include "rig/frame_rate.hpp"
#include "rig/view/char_view.hpp"

// Skis and snowboard. Their clips only pose the rider: height and flight are tweens.

namespace jumblix {
namespace {

constexpr double snowStep = 28;
constexpr double skierY = 100;
constexpr double snowboarderY = 0;
constexpr double fallSpeed = 170;
constexpr int hitFrame = 2;
constexpr double tooLateShare = 0.4;

struct SkiJump {
  std::string_view clip;
  int landingFrame;
  double height;
  double riseShare;  ///< Of the time in the air.
};

constexpr SkiJump plainSkiJump{"s_skiing_jump", 27, 1000, 1.0 / 2};
constexpr SkiJump skiTrick{"s_skiing_jump_trick", 33, 800, 1.0 / 3};
constexpr int skiTakeOffFrame = 5;
constexpr int skiRunUpFrames = 9;  // The start transition, and the frames before the take-off.
constexpr double skiJumpDistance = 1650;

constexpr int boardTakeOffFrame = 4;
constexpr int boardLandingFrames = 10;
constexpr double boardJumpHeight = 1400;
constexpr double boardJumpDistance = 1200;
constexpr double badJumpShare = 0.8;
constexpr double boardLandingFactor = 2.5;

AnimOptions withoutRoot(AnimOptions options) {
  options.useXPos = options.useYPos = RootUse::none;
  return options;
}

/// Each tween of the rider's height starts when the one before it has ended.
void flyThrough(CharView& view, std::vector<TweenParams> heights) {
  // The list must hold at least one tween. The rest of it travels in the callback of the first, so
  // three heights make three calls, and the last one sets no callback.
  TweenParams first = heights.front();
  heights.erase(heights.begin());
  if (!heights.empty()) first.func = {view, [&view, heights] { flyThrough(view, heights); }};
  moveXY(*view.parts.inside, first);
}

/// A new clip cancels the glide, so its end always finds the jump, or no clip at all.
void glide(CharView& view, double distance, Millis dur, const Step& afterwards) {
  // The step is added only when the tween is done, so the two do not move x at the same time.
  const auto rideOn = [&view, afterwards] {
    if (CurAnim* jump = view.curAnim()) addStep(view, *jump, afterwards);
  };
  moveXY(view,
         {.x = view.x + distance, .dur = dur, .ease = Ease::outInQuad, .func = {view, rideOn}});
}

/// The clip says how far the skier gets before the take-off, counted from the moment of the swipe.
/// That way is spread over the start transition too, or its tween would pull the skier backwards.
void addRunUp(CharView& view, CurAnim& jump) {
  const AnimTrack& root = jump.clip.track(TrackId::root);
  // A key without an x counts as 0.
  const auto keyAt = [&root](int frame) {
    return findPrevAvailableFrame(root, frame)->x.value_or(0);
  };
  // Clip units become view units here: 150 in the clip at a scale of 0.6 is a way of 90.
  const double way = (keyAt(skiTakeOffFrame - 1) - keyAt(1)) * view.absc;
  const double end = view.x + way;
  // Each call adds a ninth of the way but never passes its end. For a way of 90 that is 10 a call,
  // and from the ninth call on x stays at the end.
  jump.actionOnTrans = {
      view, [&view, way, end] { view.x = std::min(view.x + way / skiRunUpFrames, end); }};
  // The same push goes on over frames 1 to 3. Frame 4 then sets x to the exact end, whatever the
  // number of transition frames was, so the glide starts from the right place.
  jump.addCustomEvents(1, skiTakeOffFrame - 2, jump.actionOnTrans);
  jump.addCustomEvent(skiTakeOffFrame - 1, {view, [&view, end] { view.x = end; }});
}

CurAnim* startTrip(CharView& view, std::string_view clip, AnimOptions options,
                   const MotionParams& params) {
  CurAnim* anim = keepMoving(view, clip, std::move(options), tripStep(params));
  if (anim) {
    anim->addCustomEvent(hitFrame,
                         sportSound(view, [sounds = params.sounds] { sounds.playSnowHit(); }));
  }
  return anim;
}

/// The trip may have cut a jump short.
void addFall(CharView& view, CurAnim& trip, double ridingY) {
  const auto fall = [&view, ridingY] {
    moveXY(*view.parts.inside, {.y = ridingY, .spd = fallSpeed, .ease = Ease::outQuad});
  };
  // Tied to the clip's actual start frame, so that the fall begins at once even if the caller
  // starts the clip later than frame 1.
  trip.addCustomEvent(trip.startFr, {view, fall});
}

}  // namespace

void s_skiing_loop(CharView& view, const MotionParams& params) {
  AnimOptions options = withoutRoot(passes(params));
  options.transDur = params.transDur.value_or(defaultTransDur);
  startRide(view, "s_skiing_loop", options, snowStep, skierY);
}

void s_skiing_jump(CharView& view, const MotionParams& params) {
  // A jump that will probably end in a trip is never a trick.
  const bool trick = !params.willProbablyTrip && view.platform().random.oneIn(2);
  const SkiJump& jump = trick ? skiTrick : plainSkiJump;
  view.parts.inside->x = 0;
  CurAnim* anim = view.clips.initAnim(
      jump.clip, {.useXPos = RootUse::none, .startY = skierY, .onComplete = params.onComplete});
  if (!anim) return;

  anim->globId = "s_skiing_jump";
  addRunUp(view, *anim);
  // A plain jump rises from y 100 to -900, but only to -300 when it comes too late.
  const double height = jump.height * (params.tooLate ? tooLateShare : 1);
  // jump can be captured by reference because both candidates are constants at namespace scope.
  const auto takeOff = [&view, anim, &jump, height] {
    // Up to the take-off the clip's root still sets the height; from here on the tweens do.
    anim->useYPos = RootUse::none;
    // The plain jump flies for 27 - 5 = 22 frames, half of them rising. The trick flies for 28 and
    // rises for a third of them.
    const Millis flight = view.rig.frameRate.durByFrames(jump.landingFrame - skiTakeOffFrame);
    const Millis rise = flight * jump.riseShare;
    flyThrough(view, {{.y = skierY - height, .dur = rise, .ease = Ease::outQuad},
                      {.y = skierY, .dur = flight - rise}});
    glide(view, skiJumpDistance, flight, ridingStep(view, snowStep));
  };
  anim->addCustomEvent(skiTakeOffFrame, {view, takeOff});
}

void s_skiing_trip(CharView& view, const MotionParams& params) {
  AnimOptions options = withoutRoot(onePass(params));
  options.skipTransition = true;
  if (CurAnim* anim = startTrip(view, "s_skiing_trip", options, params))
    addFall(view, *anim, skierY);
}

void s_skiing_through_ball(CharView& view, const MotionParams& params) {
  AnimOptions options = onePass(params);
  options.skipTransition = params.skipTransition.value_or(false);
  options.useXPos = RootUse::none;
  // Unlike the other ski clips but the jump's run-up, this one keeps its root's y, counted from
  // the rider's present height.
  options.startY = fromCurrent;
  startTrip(view, "s_skiing_through_ball", options, params);
}

void s_skiing_stop(CharView& view, const MotionParams& params) {
  rollOut(view, {"s_skiing_loop", "s_skiing_stop", snowStep}, params, withoutRoot({}));
}

void f_snowboard_loop(CharView& view, const MotionParams& params) {
  startRide(view, "f_snowboard_loop", withoutRoot(passes(params)), snowStep, snowboarderY);
}

void f_snowboard_jump(CharView& view, const MotionParams& params) {
  const bool trick = view.platform().random.oneIn(2);
  AnimOptions options = withoutRoot(passes(params));
  // Starting on the take-off frame leaves the run-up to the transition, which moves x by itself.
  // The end frame is cleared because the flight is measured back from the clip's last frame.
  options.startFr = boardTakeOffFrame;
  options.endFr.reset();
  options.skipHeadY = trick;
  options.actionOnTrans = {view, [&view] { view.x += view.runSpeed.value_or(snowStep); }};
  view.parts.inside->y = snowboarderY;
  CurAnim* anim = view.clips.initAnim(trick ? "f_snowboard_trick" : "f_snowboard_jump", options);
  if (!anim) return;

  anim->globId = "f_snowboard_jump";
  // A jump that is too late keeps the full distance and loses height only: 1400 becomes 560. A
  // probable trip shortens both, to a height of 1120 and a distance of 960.
  const double share = params.willProbablyTrip && !params.tooLate ? badJumpShare : 1;
  const double height = boardJumpHeight * (params.tooLate ? tooLateShare : share);
  // With a last frame of 50, 50 - 10 - 4 leaves 36 frames of flight.
  const int flightFrames = anim->lastFrame() - boardLandingFrames - boardTakeOffFrame;
  const auto takeOff = [&view, share, height, flightFrames] {
    const Millis flight = view.rig.frameRate.durByFrames(flightFrames);
    // Half the flight up, 100 ms near the top while sinking by 35, then half the flight down, so
    // the rider is in the air 100 ms longer than flight.
    flyThrough(view, {{.y = -height, .dur = flight / 2, .ease = Ease::outQuad},
                      {.y = 35 - height, .dur = 100ms},
                      {.y = snowboarderY, .dur = flight / 2, .ease = Ease::inQuad}});
    // The glide ends after 80% of the flight. From then on the view moves 2.5 times its usual
    // step, 70 a frame without a runSpeed, while the rider is still coming down.
    glide(view, boardJumpDistance * share, flight * 0.8,
          [&view](int /*frame*/) { return view.runSpeed.value_or(snowStep) * boardLandingFactor; });
  };
  anim->addCustomEvent(boardTakeOffFrame, {view, takeOff});
}

void f_snowboard_trip(CharView& view, const MotionParams& params) {
  const char* clip = view.platform().random.oneIn(2) ? "f_snowboard_trip" : "f_snowboard_trip2";
  if (CurAnim* anim = startTrip(view, clip, withoutRoot(passes(params)), params)) {
    // Both clips share one label, so the trip can be recognised whichever was drawn.
    anim->globId = "f_snowboard_trip";
    addFall(view, *anim, snowboarderY);
  }
}

void f_snowboard_stop(CharView& view, const MotionParams& params) {
  // rollOut leaves the height alone, so it is set here at once.
  view.parts.inside->y = snowboarderY;
  rollOut(view, {"f_snowboard_loop", "f_snowboard_stop", snowStep}, params, withoutRoot({}));
}

}  // namespace jumblix

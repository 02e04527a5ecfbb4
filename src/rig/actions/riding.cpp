/*
 * Supplies the steps of boards and skis, an endless ride and a stop that slows down. Ride and stop
 * both go through keepMoving, so the view already travels during the start transition.
 */
#include "rig/actions/riding.hpp"

#include <cmath>

#include "foundation/tweens/tweens.hpp"
#include "rig/view/char_view.hpp"

namespace jumblix {
namespace {

constexpr double trippingStep = 28;
constexpr int stopFrames = 40;
constexpr double stopDecay = 0.96;

}  // namespace

Step ridingStep(const CharView& view, double usual) {
  // runSpeed is read on every call, so a change takes effect in the middle of a clip.
  return [&view, usual](int /*frame*/) { return view.runSpeed.value_or(usual); };
}

Step tripStep(const MotionParams& params) {
  return [step = params.moveStep.value_or(trippingStep)](int /*frame*/) { return step; };
}

void startRide(CharView& view, std::string_view clip, AnimOptions options, double usualStep,
               double ridingY) {
  CurAnim* anim = keepMoving(view, clip, std::move(options), ridingStep(view, usualStep));
  if (!anim) return;
  anim->yOverridesStartTrans = true;
  moveXY(*view.parts.inside, {.y = ridingY, .dur = anim->transDur});
}

void rollOut(CharView& view, const Stop& stop, const MotionParams& params, AnimOptions options) {
  options.endFr = stopFrames;
  options.onComplete = params.onComplete;
  options.onCompleteLoop = params.onCompleteLoop;
  // The speed is fixed when the stop begins. From 50, the transition still moves 50 a frame, clip
  // frame 10 about 33 and frame 40 about 10.
  const auto step = [speed = view.runSpeed.value_or(stop.usualStep)](int frame) {
    return speed * std::pow(stopDecay, frame);
  };
  if (CurAnim* anim = keepMoving(view, stop.clip, std::move(options), step))
    anim->globId = stop.label;
}

}  // namespace jumblix

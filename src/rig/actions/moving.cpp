/*
 * Builds clip options from the caller's parameters and starts clips that push the view's x along.
 * passes extends onePass, and keepMoving adds a hook for the start transition before it hands on
 * to startMoving, which registers the push for each frame.
 */
#include "rig/actions/moving.hpp"

#include "rig/view/char_view.hpp"
#include "rig/voice.hpp"

namespace jumblix {

AnimOptions onePass(const MotionParams& params) {
  return {.startFr = params.startFr.value_or(1),
          .endFr = params.endFr,
          .onComplete = params.onComplete};
}

AnimOptions passes(const MotionParams& params) {
  AnimOptions options = onePass(params);
  options.loops = params.loops;
  options.onCompleteLoop = params.onCompleteLoop;
  return options;
}

void addStep(CharView& view, CurAnim& anim, const Step& step) {
  anim.addEnterFrameEvent({view, [&view, &anim, step] { view.x += step(anim.frame); }});
}

CurAnim* startMoving(CharView& view, std::string_view clip, AnimOptions options, const Step& step) {
  CurAnim* anim = view.clips.initAnim(clip, std::move(options));
  // Without a clip there is nothing to hang the step on, so callers have to be ready for null.
  if (anim) addStep(view, *anim, step);
  return anim;
}

CurAnim* keepMoving(CharView& view, std::string_view clip, AnimOptions options, const Step& step) {
  // Replaces any actionOnTrans that the options already hold.
  options.actionOnTrans = {view, [&view, step] { view.x += step(0); }};
  return startMoving(view, clip, std::move(options), step);
}

Callback<> sportSound(CharView& view, std::function<void()> play) {
  return {view, [&view, play = std::move(play)] {
            if (view.rig.voice.sportSoundsAllowed()) play();
          }};
}

}  // namespace jumblix

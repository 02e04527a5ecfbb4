#include <array>

#include "rig/actions/boards.hpp"
#include "rig/actions/idles.hpp"
#include "rig/actions/riding.hpp"
#include "rig/view/char_view.hpp"

namespace jumblix {
namespace {

constexpr double skateStep = 50;
constexpr int takeOffFrame = 6;
constexpr int landedFrame = 37;
constexpr double flightFactor = 1.8;

/// The frames between which the loose board clatters once more. At least the first two are used.
constexpr auto clatterWindows =
    std::to_array<std::pair<int, int>>({{2, 6}, {5, 12}, {10, 15}, {13, 20}});

/// A move on the board, from wherever the rider stands on it.
AnimOptions onTheBoard(const MotionParams& params) {
  AnimOptions options = onePass(params);
  options.startX = fromCurrent;
  options.shadow = ShadowUse::withoutX;
  return options;
}

}  // namespace

void s_skateboard_idle(CharView& view, const MotionParams& params) {
  AnimOptions options = passes(params);
  options.startX = 0.0;
  options.shadow = ShadowUse::withoutX;
  startRide(view, "s_skateboard_idle", options, skateStep, 0);
}

void s_skateboard_roll(CharView& view, const MotionParams& params) {
  keepMoving(view, "s_skateboard_roll", onTheBoard(params), ridingStep(view, skateStep));
}

void s_skateboard_jump(CharView& view, const MotionParams& params) {
  AnimOptions options = onTheBoard(params);
  options.endFr = landedFrame;
  options.skipTransition = true;
  const auto step = [&view, moveSpeed = params.moveSpeed](int frame) {
    return moveSpeed.value_or(view.runSpeed.value_or(skateStep)) *
           (frame >= takeOffFrame ? flightFactor : 1);
  };
  if (CurAnim* anim = startMoving(view, "s_skateboard_jump", options, step))
    anim->globId = anim->id;
}

void s_skateboard_trip(CharView& view, const MotionParams& params) {
  CurAnim* anim = keepMoving(view, "s_skateboard_trip", onTheBoard(params), tripStep(params));
  if (!anim || !params.sounds) return;

  const Callback<> hit = sportSound(view, [sounds = params.sounds] { sounds.playSkateHit(); });
  hit();
  Random& random = view.platform().random;
  const int count = random.between(2, std::ssize(clatterWindows));
  for (const auto& [from, to] : std::span(clatterWindows).first(count)) {
    anim->addCustomEvent(random.between(from, to), hit);
  }
}

void s_skateboard_stop(CharView& view, const MotionParams& params) {
  // From the same place as the ride, or the rider would jerk back on the board.
  rollOut(view, {"s_skateboard_idle", "s_skateboard_stop", skateStep}, params,
          {.useYPos = RootUse::none, .startX = 0.0, .shadow = ShadowUse::withoutX});
}

void s_skateboard_still(CharView& view) {
  idles::arms(view, 3);
  idles::headNeckGr(view);
  idles::bodyGrOut(view);
}

}  // namespace jumblix

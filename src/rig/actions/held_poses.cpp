/*
 * Picks the small motions that keep a figure alive while it holds the end of an exercise part. The
 * first half of a repetition leads to the strained set and the other part to the relaxed one, and
 * a nod of head or neck is added in either case. The motions run on by themselves after holdPose
 * returns.
 */
#include "rig/actions/held_poses.hpp"

#include "platform/core/random.hpp"
#include "rig/actions/hanging_legs.hpp"
#include "rig/actions/idles.hpp"
#include "rig/view/char_view.hpp"

namespace jumblix {
namespace {

using enum RepAction;
using namespace idles;

constexpr double armSway = 1.5;

// The empty params are spelled out because a call through a function pointer has no default
// arguments.
void both(CharView& view, void (*motion)(CharView&, Limb, const SwayParams&)) {
  for (const Limb limb : bothLimbs) motion(view, limb, {});
}

/// Another way, by up to 2.5 degrees, at every swing.
void looseArm(CharView& view, Limb limb) {
  // Read once, before the first swing, so that the arm cannot drift away from its pose over many
  // cycles.
  const double rest = view.parts.arms[limb].whole->rotation;
  repeat(view, [&view, limb, rest](bool /*first*/, const Callback<>& next) {
    const double rot = view.platform().random.between(-25, 25) * 0.1;
    // One cycle only: arm would otherwise go on with the same angle, while the outer repeat draws
    // a new one each time.
    arm(view, limb, {.initRot = rest, .rot = rot, .skipRecall = true, .onComplete = next});
  });
}

void standUpright(CharView& view) {
  arms(view, armSway);
  bodyGrOut(view);
}

/// At the far end of a repetition the muscles tremble.
void holdUnderStrain(CharView& view, RepAction action) {
  switch (action) {
    case f_balanced_bends:
      legShake(view, Limb::left);
      arms(view, armSway);
      return tremble(view);
    case f_lateralLegRaises: legShake(view, Limb::right); return arm(view, Limb::right);
    case f_pullups: legsSwingThenShake(view); return bob(view);
    case s_lunges:
    case s_squats: both(view, armShake); return bodyGrOutShakeVertical(view);
    case s_situps: both(view, armShake); return both(view, legShake);
    case s_ball_legRaises:
    case s_rings: return both(view, legShake);
    default: return standUpright(view);
  }
}

void holdAtEase(CharView& view, RepAction action) {
  switch (action) {
    case f_balanced_bends: arms(view, armSway); return sway(view);
    case f_lateralLegRaises: return arm(view, Limb::right);
    case f_pullups: legsSwing(view); return bob(view);
    case s_lunges:
    case s_squats:
      for (const Limb limb : bothLimbs) looseArm(view, limb);
      return bodyGrOut(view);
    case s_situps: return both(view, foot);
    // The body stays still here, and only the nod that holdPose adds is left.
    case s_ball_legRaises: return;
    case s_rings: return legsDangle(view);
    default: return standUpright(view);
  }
}

/// One who lies down can only lift the head.
NodParams nodsOf(RepAction action) {
  // With initRot the nod starts from a fixed angle instead of the present one: for sit-ups, -2
  // plus 1 to 3 degrees keeps head and neck between -1 and 1. The default nods to both sides of
  // the present angles.
  switch (action) {
    case s_ball_legRaises:
      return {.initRot = -4, .head = {{1, 3}}, .neck = {{1, 3}}, .skipReverse = true};
    case s_situps: return {.initRot = -2, .head = {{1, 3}}, .neck = {{1, 3}}, .skipReverse = true};
    case s_squats: return {.head = {{2, 8}}, .neck = {{2, 5}}, .skipReverse = true};
    default: return {};
  }
}

}  // namespace

void holdPose(CharView& view, RepAction action, const RepParams& played) {
  // Dips go by firstTime alone, whichever part was played.
  if (action == s_dips) {
    (played.firstTime ? legsDangle : legsDangleThenShake)(view);
  } else {
    (played.playPart == RepPart::firstHalf ? holdUnderStrain : holdAtEase)(view, action);
  }
  headNeckGr(view, nodsOf(action));
}

}  // namespace jumblix

/*
 * Poses a character's rig by setting or tweening the rotation and position of its groups. A body
 * part is a list of groups in several layers, so the list functions look up those groups and clamp
 * the angle, and the group functions then tween them or set them at once. A tween ends by running
 * the same group function again without a duration, which lines up the layers and then reports
 * completion. The reset starts by stopping the running transitions, so that old tweens do not pull
 * the rig out of its rest pose.
 */
#include "rig/view/posing.hpp"

#include "foundation/tweens/tweens.hpp"
#include "rig/view/char_view.hpp"

namespace jumblix {
namespace {

RotLimit limitOf(const RotLimits& limits, PartList list) {
  switch (list) {
    case PartList::armRight: return limits.armR;
    case PartList::armLeft: return limits.armL;
    case PartList::bodyGr: return limits.bodyGr;
    case PartList::headGr: return limits.headGr;
    case PartList::headNeckGr: return limits.headNeckGr;
    // bodyGrOut and torsoGr have no limits of their own; an empty RotLimit returns the angle
    // unchanged.
    default: return {};
  }
}

/// Only the first group's tween reports. It puts the others exactly on the target.
template <class Snap>
void tweenAsOne(const GroupList& groups, void (*tween)(Node&, const TweenParams&),
                TweenParams params, Snap snap) {
  for (const Handle<Group>& group : groups) {
    // Each layer has its own tween, and a callback on every one would report completion once per
    // layer.
    params.func = group == groups.front() ? Callback<>(*group, snap) : Callback<>();
    tween(*group, params);
  }
}

void cancelAllOn(const GroupList& groups) {
  // The wobble slot is spared, so a width change under way can still run to its end at 1.
  for (const Handle<Group>& group : groups) cancelAllTrans(*group, {Slot::wobble});
}

void resetArm(CharView& view, Limb limb) {
  const Arm& arm = view.parts.arms[limb];
  for (const Handle<Group>& group : view.parts.list(armList(limb))) {
    // Rest means the permitted angle nearest to 0: with a minimum of 12 the arm hangs at 12, and
    // without limits at 0. The limits in vars are not applied here.
    group->rotation = limitOf(view.rotLimits, armList(limb)).hold(0);
    group->setPosition({arm.whole->neutralX, arm.whole->neutralY});
  }
  arm.whole->setScale(1);
  arm.botGr->returnToRest();
  arm.botGr->rotation = 0;
  arm.handGr->rotation = 0;
}

void resetLeg(const Leg& leg) {
  for (const Handle<RigJoint>& joint : {leg.whole, leg.botGr, leg.footGr}) {
    joint->returnToRest();
    joint->rotation = 0;
  }
}

}  // namespace

void rotateGroups(const GroupList& groups, const ListRotation& rotation) {
  if (rotation.dur && rotation.rot) {
    // Leaves out the duration, so the call at the end of the tween takes the direct path below
    // instead of starting another tween. The lambda holds its own copy of the group list because
    // it runs after this function has returned.
    const ListRotation atOnce{.rot = rotation.rot, .onComplete = rotation.onComplete};
    return tweenAsOne(
        groups, rotateObj,
        {.rot = rotation.rot, .dur = rotation.dur, .del = rotation.del, .ease = rotation.ease},
        [groups, atOnce] { rotateGroups(groups, atOnce); });
  }
  for (const Handle<Group>& group : groups) {
    cancelTrans(*group, Slot::rotation);
    // Without a target each group keeps the angle at which the cancelled tween left it, and
    // onComplete still runs.
    group->rotation = rotation.rot.value_or(group->rotation);
  }
  rotation.onComplete();
}

void moveGroups(const GroupList& groups, const ListMove& move) {
  if (move.dur && (move.x || move.y)) {
    const ListMove atOnce{.x = move.x, .y = move.y, .onComplete = move.onComplete};
    return tweenAsOne(
        groups, moveXY,
        {.x = move.x, .y = move.y, .dur = move.dur, .del = move.del, .slot = Slot::move},
        [groups, atOnce] { moveGroups(groups, atOnce); });
  }
  for (const Handle<Group>& group : groups) {
    cancelTrans(*group, Slot::move);
    // The axes are independent: a missing one keeps the group's present coordinate.
    group->setPosition({move.x.value_or(group->x), move.y.value_or(group->y)});
  }
  move.onComplete();
}

void rotateList(CharView& view, PartList list, ListRotation rotation) {
  if (rotation.rot) {
    rotation.rot =
        limitOf(view.vars.rotLimits, list).hold(limitOf(view.rotLimits, list).hold(*rotation.rot));
  }
  rotateGroups(view.parts.list(list), rotation);
}

void rotateArmBot(CharView& view, Limb limb, ListRotation rotation) {
  const RotLimits& limits = view.vars.rotLimits;
  if (rotation.rot) {
    rotation.rot = (limb == Limb::right ? limits.armRBot : limits.armLBot).hold(*rotation.rot);
  }
  rotateGroups({view.parts.arms[limb].botGr}, rotation);
}

void moveList(CharView& view, PartList list, const ListMove& move) {
  moveGroups(view.parts.list(list), move);
}

void moveWholeArm(CharView& view, Limb limb, ListMove offset) {
  const RigJoint& arm = *view.parts.arms[limb].whole;
  // The parameter is a copy, so the offset can be turned into a target in place: with a neutralX
  // of 40, an x of 5 becomes 45. An absent axis stays absent and is not moved.
  if (offset.x) *offset.x += arm.neutralX;
  if (offset.y) *offset.y += arm.neutralY;
  moveList(view, armList(limb), offset);
}

void moveArmBotY(CharView& view, Limb limb, double offset) {
  RigJoint& forearm = *view.parts.arms[limb].botGr;
  // Counts from the rest height and not from the present one, so repeated calls do not add up.
  forearm.y = forearm.neutralY + offset;
}

void mirrorHands(CharView& view, bool mirrored) {
  for (const Limb limb : bothLimbs) view.parts.arms[limb].handGr->xScale = mirrored ? -1 : 1;
}

void scaleCharacter(CharView& view, double sc, std::optional<double> absc) {
  view.setScale(sc);
  view.absc = absc.value_or(sc);
}

void stopAllCharTransitions(CharView& view) {
  const Skeleton& parts = view.parts;
  cancelAllTrans(view.shadow().inside());
  cancelAllTrans(view);
  cancelAllTrans(*parts.inside);
  using enum PartList;
  for (const PartList list : {bodyGrOut, bodyGr, headNeckGr, headGr, armRight, armLeft}) {
    cancelAllOn(parts.list(list));
  }
  for (const Limb limb : bothLimbs) {
    cancelAllOn({parts.arms[limb].botGr, parts.arms[limb].handGr, parts.legs[limb].whole,
                 parts.legs[limb].botGr, parts.legs[limb].footGr});
  }
}

void resetPosture(CharView& view) {
  const Skeleton& parts = view.parts;
  stopAllCharTransitions(view);
  view.rotation = 0;
  parts.inside->rotation = 0;
  parts.inside->returnToRest();

  using enum PartList;
  // No duration is given, so these moves take effect at once. The layers of a part share one rest
  // height, so the main joint's value serves for all of them.
  moveList(view, bodyGrOut, {.x = 0, .y = parts.bodyGrOut->neutralY});
  moveList(view, headGr, {.x = 0, .y = parts.headGr->neutralY});
  for (const PartList list : {bodyGrOut, bodyGr, headNeckGr, headGr}) {
    // This goes through the limits, so a part whose range excludes 0 ends at the nearest bound.
    rotateList(view, list, {.rot = 0});
  }
  for (const Limb limb : bothLimbs) {
    resetArm(view, limb);
    resetLeg(parts.legs[limb]);
  }
  mirrorHands(view, false);
  view.shadow().resetShadow();
}

}  // namespace jumblix

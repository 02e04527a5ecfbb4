/*
 * Puts a character's view into a sport's pose, limb by limb and then the body. A field that the
 * pose leaves out changes nothing, so a second pose without a reset between them keeps whatever it
 * does not set itself.
 */
#include "sports/kit/apply_pose.hpp"

#include "characters/sport_poses.hpp"
#include "rig/view/char_view.hpp"
#include "rig/view/posing.hpp"

namespace jumblix::sports {
namespace {

// The flags only hide or flip; a false one does not show a part again or turn a hand back.
void poseArm(CharView& view, Limb limb, const LimbPose& pose) {
  const Arm& arm = view.parts.arms[limb];
  if (pose.hide) arm.whole->visible = false;
  if (pose.hideHand) arm.handGr->visible = false;
  if (pose.hideBot) arm.botGr->visible = false;
  if (pose.x || pose.y) moveWholeArm(view, limb, {.x = pose.x, .y = pose.y});
  if (pose.botY) moveArmBotY(view, limb, *pose.botY);
  if (pose.rot) rotateList(view, armList(limb), {.rot = pose.rot});
  if (pose.botRot) arm.botGr->rotation = *pose.botRot;
  if (pose.flipHand) arm.handGr->xScale = -1;
  if (pose.ySc) arm.whole->yScale = *pose.ySc;
}

// Of a leg's pose only offsets and rotations are read; hiding, flipping and stretching are for
// arms.
void poseLeg(const Leg& leg, const LimbPose& pose) {
  // Offsets count from the neutral place and not from the present one, so applying the same pose
  // twice moves the leg no further.
  if (pose.x) leg.whole->x = leg.whole->neutralX + *pose.x;
  if (pose.y) leg.whole->y = leg.whole->neutralY + *pose.y;
  if (pose.botY) leg.botGr->y = leg.botGr->neutralY + *pose.botY;
  if (pose.rot) leg.whole->rotation = *pose.rot;
  if (pose.botRot) leg.botGr->rotation = *pose.botRot;
}

}  // namespace

void applySportPose(CharView& view, const SportPose& pose) {
  poseArm(view, Limb::left, pose.armL);
  poseArm(view, Limb::right, pose.armR);
  poseLeg(view.parts.legs.left, pose.legL);
  poseLeg(view.parts.legs.right, pose.legR);
  if (pose.bodyGrOutRot) rotateList(view, PartList::bodyGrOut, {.rot = pose.bodyGrOutRot});
  if (pose.bodyGrRot) rotateList(view, PartList::bodyGr, {.rot = pose.bodyGrRot});
}

}  // namespace jumblix::sports

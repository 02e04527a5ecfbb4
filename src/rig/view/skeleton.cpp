/*
 * Builds the tree of joints that carries a character's body parts, then sets their rest positions
 * from the parameters for that character and posture. Siblings added later lie in front, so the
 * order of the calls in the two tree builders is the drawing order. One body part is spread over
 * layers under different parents, and the list lookup gathers these so that callers can turn and
 * move them together. Joints that a posture lacks stay null handles, which placing and listing
 * skip.
 */
#include "rig/view/skeleton.hpp"

#include "rig/params/joints.hpp"

namespace jumblix {
namespace {

RigJoint& addJoint(Group& parent, std::string name) {
  return parent.add<RigJoint>(std::move(name));
}

std::string limbName(std::string_view kind, Limb limb) {
  return std::string(kind) + std::to_string(static_cast<int>(limb));
}

void restAt(const Handle<RigJoint>& joint, RigPoint point) {
  if (joint) joint->restAt(point.x, point.y);
}

GroupList thoseThatExist(GroupList groups) {
  // Users of a list dereference each entry, so the null handles have to go.
  std::erase_if(groups, [](const Handle<Group>& group) { return !group; });
  return groups;
}

}  // namespace

void RigJoint::restAt(double restX, double restY) {
  neutralX = restX;
  neutralY = restY;
  returnToRest();
}

// headFrontMost_ is set before the body runs because both tree builders choose the parent of the
// front head layer by it.
Skeleton::Skeleton(Group& view, CharID id, Posture posture)
    : inside(addJoint(view, "inside")), headFrontMost_(getBodyPartsPos(id, posture).headFrontMost) {
  const BodyPartsPos& pos = getBodyPartsPos(id, posture);
  if (posture == Posture::front) {
    buildFrontTree();
  } else {
    buildSideTree(pos.needsNeckPatch);
  }
  place(pos, posture);
}

// The upper arms lie behind the torso, and the lower arms in front of it.
void Skeleton::buildFrontTree() {
  // The legs are children of inside, so turning bodyGrOut or bodyGr leaves them standing.
  addLeg(Limb::left);
  addLeg(Limb::right);
  bodyGrOut = addJoint(*inside, "bodyGrOut");
  bodyGr = addJoint(*bodyGrOut, "bodyGr");
  for (const Limb limb : bothLimbs) arms[limb].whole = addJoint(*bodyGr, limbName("arm", limb));
  addTrunk();

  bodyGrFront = addJoint(*bodyGrOut, "bodyGrFront");
  addFrontLayers();
  for (const Limb limb : bothLimbs) {
    arms[limb].forBot = addJoint(*bodyGrFront, limbName("arm", limb) + ".forBot");
    // The lower arm hangs from forBot and not from the upper arm. Both have the same rest point
    // and are listed together, so turning the arm's list keeps the elbow joined.
    addForearm(limb, *arms[limb].forBot);
  }
}

// From the back: far arm, far leg, body, near leg, near arm.
void Skeleton::buildSideTree(bool needsNeckPatch) {
  // The body needs three outer groups here. The legs are children of inside, so they can lie
  // between body layers only if those layers belong to separate siblings.
  bodyGrOutBack = addJoint(*inside, "bodyGrOutBack");
  bodyGrBack = addJoint(*bodyGrOutBack, "bodyGrBack");
  arms.left.whole = addJoint(*bodyGrBack, limbName("arm", Limb::left));
  addLeg(Limb::left);
  bodyGrOut = addJoint(*inside, "bodyGrOut");
  bodyGr = addJoint(*bodyGrOut, "bodyGr");
  addTrunk();
  addLeg(Limb::right);

  bodyGrOutFront = addJoint(*inside, "bodyGrOutFront");
  bodyGrFront = addJoint(*bodyGrOutFront, "bodyGrFront");
  addFrontLayers();
  if (needsNeckPatch) {
    // Needs torsoGrFront, which addFrontLayers has just made.
    headNeckGrPatch = torsoGrFront->add<Container>(Size{neckPatchWidth, neckPatchHeight});
    headNeckGrPatch->myName = "headNeckGrPatch";
  }
  arms.right.whole = addJoint(*bodyGrFront, limbName("arm", Limb::right));
  for (const Limb limb : bothLimbs) addForearm(limb, *arms[limb].whole);
}

void Skeleton::addLeg(Limb limb) {
  Leg& leg = legs[limb];
  leg.whole = addJoint(*inside, limbName("leg", limb));
  leg.botGr = addJoint(*leg.whole, limbName("leg", limb) + ".botGr");
  leg.footGr = addJoint(*leg.botGr, limbName("leg", limb) + ".footGr");
}

void Skeleton::addForearm(Limb limb, Group& parent) {
  Arm& arm = arms[limb];
  arm.botGr = addJoint(parent, limbName("arm", limb) + ".botGr");
  arm.handGr = addJoint(*arm.botGr, limbName("arm", limb) + ".handGr");
}

void Skeleton::addTrunk() {
  headNeckGrBack = addJoint(*bodyGr, "headNeckGrBack");
  headGrBack = addJoint(*headNeckGrBack, "headGrBack");
  torsoGrBack = addJoint(*bodyGr, "torsoGrBack");
  headNeckGr = addJoint(*bodyGr, "headNeckGr");
  neckGr = addJoint(*headNeckGr, "neckGr");
  headGr = addJoint(*headNeckGr, "headGr");
  torsoGr = addJoint(*bodyGr, "torsoGr");
  // Under bodyGrOut instead of bodyGr, the pelvis stays still when bodyGr turns, and as the later
  // sibling it covers bodyGr.
  pelvisGr = addJoint(*bodyGrOut, "pelvisGr");
}

void Skeleton::addFrontLayers() {
  torsoGrFront = addJoint(*bodyGrFront, "torsoGrFront");
  // A frontmost head goes into bodyGrFront, above torsoGrFront. Otherwise this layer is added to
  // bodyGr, above torsoGr but still behind everything in bodyGrFront.
  headNeckGrFront = addJoint(headFrontMost_ ? *bodyGrFront : *bodyGr, "headNeckGrFront");
  headGrFront = addJoint(*headNeckGrFront, "headGrFront");
}

void Skeleton::place(const BodyPartsPos& pos, Posture posture) {
  const HipJoints hips = hipJoints(posture);
  for (const auto& joint : {bodyGrOut, bodyGrOutBack, bodyGrOutFront}) {
    restAt(joint, {0, hips.bodyGrOutY});
  }
  for (const auto& joint : {bodyGr, bodyGrFront, bodyGrBack}) restAt(joint, {0, pos.bodyGrY});
  // Sets y directly because this list can include the neck patch, a Container without a rest
  // position. The neutralY of these joints stays 0, so returnToRest would move them to 0 and not
  // back here.
  for (const auto& group : list(PartList::headNeckGr)) group->y = pos.headNeckGrY;
  for (const auto& joint : {headGr, headGrBack, headGrFront}) restAt(joint, {0, pos.headGrY});

  for (const Limb limb : bothLimbs) {
    const bool right = limb == Limb::right;
    restAt(legs[limb].whole, right ? hips.legRight : hips.legLeft);
    restAt(legs[limb].botGr, right ? pos.legBRight : pos.legBLeft);
    restAt(legs[limb].footGr, {0, pos.footY});
    restAt(arms[limb].whole, right ? pos.armRight : pos.armLeft);
    // Has to match the upper arm's rest point, or the two halves would turn about different
    // centres. In the side view the handle is null and is skipped.
    restAt(arms[limb].forBot, right ? pos.armRight : pos.armLeft);
    restAt(arms[limb].botGr, {0, pos.armBotY});
    restAt(arms[limb].handGr, right ? pos.handLeft : pos.handRight);
  }
}

GroupList Skeleton::list(PartList id) const {
  switch (id) {
    // The main group comes first and exists in both postures. Keep that order: a tween over a list
    // reports completion through its first entry.
    case PartList::armRight: return thoseThatExist({arms.right.whole, arms.right.forBot});
    case PartList::armLeft: return thoseThatExist({arms.left.whole, arms.left.forBot});
    case PartList::bodyGrOut: return thoseThatExist({bodyGrOut, bodyGrOutBack, bodyGrOutFront});
    case PartList::bodyGr: return thoseThatExist({bodyGr, bodyGrFront, bodyGrBack});
    case PartList::torsoGr: return thoseThatExist({torsoGr, torsoGrFront, torsoGrBack});
    case PartList::headGr: return thoseThatExist({headGr, headGrBack, headGrFront});
    case PartList::headNeckGr: break;
  }
  return thoseThatExist({headNeckGr, headNeckGrBack, headNeckGrFront, headNeckGrPatch});
}

}  // namespace jumblix

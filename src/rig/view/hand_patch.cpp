/*
 * Builds the picture of a gripping hand that replaces the view's own hand or is added to it. The
 * type selects picture, anchor and shift, and the character's HandPatchSet gives the size.
 */
#include "rig/view/hand_patch.hpp"

#include "foundation/folders.hpp"
#include "rig/params/hand_patch_sizes.hpp"
#include "rig/view/char_view.hpp"

namespace jumblix {
namespace {

struct PatchKind {
  const char* image;
  // A pointer to member, so that the same kind can read its size from whichever set the character
  // uses.
  PatchSize HandPatchSet::*size;
  Point anchor;
  Point shift;
};

constexpr PatchKind kindOf(HandPatchType type) {
  switch (type) {
    case HandPatchType::frontPalm: return {"front_in_bot", &HandPatchSet::frontInBot, {0.6, 0.85}};
    case HandPatchType::frontOut: return {"side_out", &HandPatchSet::sideOut, {0.5, 0.85}};
    // Leaves the switch for the return below, which is the frontFingers case.
    case HandPatchType::frontFingers: break;
  }
  return {"front_in_top", &HandPatchSet::frontInTop, {0.5, 0.5}, {-15, -160}};
}

}  // namespace

Image& createHandPatch(CharView& view, Group& parent, const HandPatchParams& params) {
  if (!params.keepHand) view.parts.arms[params.arm].handGr->visible = false;

  const HandPatchSet& set = handPatchSet(view.charID);
  const PatchKind kind = kindOf(params.type);
  // Numbered after the set's owner, not view.charID, so that the picture and its size come from
  // the same set.
  const std::string path = charactersDir + "common/hand_patches/char" +
                           std::to_string(charNum(set.owner)) + "_" + kind.image + ".png";
  auto& patch = parent.add<Image>(path, Size{(set.*kind.size).w, (set.*kind.size).h});
  patch.setAnchor(kind.anchor.x, kind.anchor.y);
  patch.setPosition(kind.shift);
  patch.setScale(params.scale);
  view.skin.colorLikeHand(patch, params.arm);
  return patch;
}

}  // namespace jumblix

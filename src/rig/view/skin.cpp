/*
 * Creates the graphics of a character's bare skin and hair, hangs them in the skeleton's groups
 * and colours the skin. A build records the size class and arm limits, drops the old graphics,
 * adds head, trunk and limbs, and applies the colour last. Each skin piece is kept with its shade,
 * so a later change of colour can repeat that last step without building anew. Hair is held apart
 * and takes no skin colour. A rebuild replaces the graphics, so references to a hand or the face
 * skin must be fetched again.
 */
#include "rig/view/skin.hpp"

#include "characters/char_record.hpp"
#include "characters/dressing_data.hpp"
#include "foundation/log.hpp"
#include "rig/params/head.hpp"
#include "rig/view/char_view.hpp"

namespace jumblix {
namespace {

constexpr double darkShade = -0.03;
constexpr double nearArmShade = 0.022;
constexpr double trunkShade = -0.06;

std::optional<double> brightnessOf(SkinShade shade, const CharRecord& record) {
  if (shade == SkinShade::dark) return darkShade;
  // The lighter near arm needs a skin colour or the record's lightFrontHand; with neither, no
  // brightness is applied. The trunk depends on the colour alone, and far limbs are darkened in
  // any case.
  if (shade == SkinShade::nearArm && (record.skinColor || record.lightFrontHand))
    return nearArmShade;
  if (shade == SkinShade::trunk && record.skinColor) return trunkShade;
  return std::nullopt;
}

/// The girth keeps the front view's arms away from the body.
RotLimits armLimits(const CharView& view, SizeClass size) {
  const std::optional<double> angle = armRestAngle(view.charID, size);
  if (view.side != Posture::front || !angle) return {};
  // The arms mirror each other: for a rest angle of 12 the right arm cannot go below 12 nor the
  // left above -12, so holding 0 gives 12 and -12.
  return {.armR = {.min = *angle}, .armL = {.max = -*angle}};
}

}  // namespace

void Skin::createAllSkin() {
  // size_ is empty before the first build and then equals no size class, so the first call goes on
  // to build.
  if (size_ == view_.record().size()) return;
  // Set before anything is created, since createHead picks the front hair by it.
  size_ = view_.record().size();
  view_.rotLimits = armLimits(view_, *size_);
  pieces_.clear();
  hair_.clear();

  const SkinData& data = view_.rig.dressingData.getSkinData(view_.side);
  createHead(data);
  add(*view_.parts.torsoGr, data["torso"], SkinShade::trunk);
  add(*view_.parts.neckGr, data["neck"], SkinShade::trunk);
  createNeckPatch(data);
  createLimbs(data);
  recolor();
}

Graphic& Skin::add(Group& parent, const GraphicData& data, SkinShade shade) {
  return *pieces_.emplace_back(Piece{view_.rig.dressingData.getGraphic(parent, data), shade})
              .graphic;
}

void Skin::createHead(const SkinData& data) {
  const RigPoint anchor = faceAnchor(view_.charID, view_.side);
  faceSkin_ = add(view_.parts.faceLayer(), data["faceSkin"], SkinShade::none);
  faceSkin_->myName = "faceSkin";
  // Must precede the hair, which is placed relative to this position.
  faceSkin_->setPosition({anchor.x, anchor.y});
  faceSkin_->toBack();  // The face lives on through a change of size.

  const DressingData& dressing = view_.rig.dressingData;
  const PartMap& hair = dressing.getHeadPermanentData(view_.side);
  const HairParams params = hairParams(view_.charID, view_.side);
  GraphicOptions place{.relativeTo = faceSkin_->position()};
  if (params.hasBack) {
    hair_.emplace_back(dressing.getGraphic(*view_.parts.headGrBack, hair["hair_back"], place));
  }
  if (params.hasFront) {
    const std::string prefix = params.frontBySize ? std::string(sizeLetter(*size_)) + "_" : "";
    // Changed after the back hair has been made, so the shift applies to the front hair alone.
    if (const auto at = params.frontAt[sizeIndex(*size_)]) place.at = {at->x, at->y};
    hair_.emplace_back(
        dressing.getGraphic(*view_.parts.headGrFront, hair[prefix + "hair_front"], place));
  }
}

// A strip of the neck again, which some tops show in front of their collar.
void Skin::createNeckPatch(const SkinData& data) {
  if (!data.neckPatch) return;
  const Handle<Container>& window = view_.parts.headNeckGrPatch;
  if (!window) {
    // The skeleton makes the window from the character's parameters, while the strip is requested
    // by the dressing data. If the two disagree, this is logged and the rest of the skin is still
    // built.
    return mOut(view_.platform(),
                "ERROR: in createAllSkin --> headNeckGrPatch is missing. Check if 'needsNeckPatch' "
                "is true inside individual char file");
  }
  Graphic& neck = add(*window, data["neck"], SkinShade::trunk);
  neck.setPosition(data.neckPatch->offset);
  neck.rotation = 0;
  // Where the data gives no height or anchor, the window keeps the one it has.
  window->setHeight(data.neckPatch->height.value_or(window->height()));
  window->anchorY = data.neckPatch->anchorY.value_or(window->anchorY);
}

void Skin::createLimbs(const SkinData& data) {
  for (const Limb limb : bothLimbs) {
    const Arm& arm = view_.parts.arms[limb];
    add(*arm.whole, data[partOf("arm_top", limb)], armShade(limb));
    add(*arm.botGr, data[partOf("arm_bot", limb)], armShade(limb));
    hands_[limb] = add(*arm.handGr, data[partOf("hand", limb)], armShade(limb));

    const Leg& leg = view_.parts.legs[limb];
    const SkinShade legShade = view_.isFar(limb) ? SkinShade::dark : SkinShade::none;
    add(*leg.whole, data[partOf("leg_top", limb)], legShade);
    add(*leg.botGr, data[partOf("leg_bot", limb)], legShade);
  }
}

SkinShade Skin::armShade(Limb limb) const {
  if (view_.isNear(limb)) return SkinShade::nearArm;
  // A limb that is neither near nor far gets no shade.
  return view_.isFar(limb) ? SkinShade::dark : SkinShade::none;
}

void Skin::recolor() {
  for (const Piece& piece : pieces_) colorSkin(*piece.graphic, piece.shade);
}

void Skin::colorSkin(Graphic& graphic, SkinShade shade) const {
  const CharRecord& record = view_.record();
  // Without a skin colour the fill is left as it was, and without a brightness so is the effect.
  if (record.skinColor) graphic.fill = skinColorAt(*record.skinColor);
  if (const auto intensity = brightnessOf(shade, record)) graphic.effect = Brightness{*intensity};
}

void Skin::colorLikeHand(Graphic& graphic, Limb limb) const {
  colorSkin(graphic, armShade(limb));
}

}  // namespace jumblix

/*
 * Puts the garments named in the character's record on one view's skeleton and exchanges them when
 * the record changes. Tops and pants pass through takeOffIfStale, which drops the old graphics
 * before new ones are built, while shoes are kept and moved. A graphic hangs in the group of the
 * body part it covers and so moves with it. New graphics disturb the stacking, which is why
 * building is followed by putting the layers in order.
 */
#include "rig/view/clothes.hpp"

#include "characters/character_data.hpp"
#include "characters/dressing_data.hpp"
#include "rig/view/char_view.hpp"
#include "rig/view/head_limits.hpp"

namespace jumblix {
namespace {

// Lightens the right sleeve of a side view; null, as for both sleeves of a front view, makes wear
// set no effect.
std::optional<double> sleeveShade(const CharView& view, Limb limb) {
  return view.isNear(limb) ? std::optional(0.04) : std::nullopt;
}

// Darkens the left leg of a side view. createShoes uses it too, so that a shoe matches its trouser
// leg.
std::optional<double> legShade(const CharView& view, Limb limb) {
  return view.isFar(limb) ? std::optional(-0.02) : std::nullopt;
}

void limitHead(CharView& view, const Garment& top) {
  const bool limited = top.find("neck_prop_back") || view.charID == CharID::char4;
  // Written even when the top sets no limits, so that those of the previous top do not outlast it.
  const HeadLimits limits =
      limited ? headRotLimits(view.charID, view.side, view.record().size()) : HeadLimits{};
  view.rotLimits.headGr = limits.headGr;
  view.rotLimits.headNeckGr = limits.headNeckGr;
}

}  // namespace

// Calls providePants instead of createPants, so that the legs are ordered once, after the shoes
// exist. The ordering runs even when nothing was stale.
void Clothes::dress() {
  createTop();
  providePants({});
  createShoes();
  orderLegLayers();
}

// The new id is stored first, so that the comparison already sees it. Assigning a fresh Worn lets
// go of the owned graphics, which takes the old piece off. A change of size alone is enough: the
// same id at small and then at large is built anew. As size starts empty, the first call finds the
// piece stale even if the record's id is 0.
bool Clothes::takeOffIfStale(Worn& worn, ClothesArea area, std::optional<int> clothId) {
  if (clothId) view_.rig.characterData.setWorn(view_.charID, area, *clothId);
  const CharRecord& record = view_.record();
  if (worn.id == record.worn(area) && worn.size == record.size()) return false;
  worn = {.id = record.worn(area), .size = record.size()};
  return true;
}

// The garment is placed relative to the skin part it covers. The graphic belongs to `worn`; the
// returned pointer is borrowed and ends with the next change of that piece.
Graphic* Clothes::wear(Worn& worn, const GraphicData* part, Group& parent,
                       const GraphicData& skinPart, std::optional<double> brightness) {
  if (!part) return nullptr;
  Graphic& graphic =
      view_.rig.dressingData.getGraphic(parent, *part, {.relativeTo = skinPart.position()});
  if (brightness) graphic.effect = Brightness{*brightness};
  worn.graphics.emplace_back(graphic);
  return &graphic;
}

void Clothes::createTop(std::optional<int> clothId) {
  PerLimb<bool> detailShown;
  // Read before takeOffIfStale drops the old details, so that a hidden one is hidden on the new
  // top as well. An arm without a detail counts as shown.
  for (const Limb limb : bothLimbs) {
    detailShown[limb] = !armDetails_[limb] || armDetails_[limb]->visible;
  }
  if (!takeOffIfStale(top_, ClothesArea::tops, clothId)) return;

  const Garment& top = view_.rig.dressingData.getClothesData(view_.side, ClothesArea::tops);
  const SkinData& skin = view_.rig.dressingData.getSkinData(view_.side);
  limitHead(view_, top);
  createTorsoPieces(top, skin);
  createSleeves(top, skin);
  for (const Limb limb : bothLimbs) toggleArmDetail(limb, detailShown[limb]);
}

void Clothes::createTorsoPieces(const Garment& top, const SkinData& skin) {
  const Skeleton& parts = view_.parts;
  const GraphicData& torso = skin["torso"];
  const auto wearShirt = [&](const GraphicData* shirt) {
    if (shirt) wear(top_, shirt, shirt->isFront ? *parts.torsoGrFront : *parts.torsoGr, torso);
  };

  // The order of these calls decides what covers what within a group: shirt2 goes on before shirt,
  // and the neck patch is raised between the two.
  wear(top_, top.find("neck_prop_back"), *parts.torsoGrBack, torso);
  wear(top_, top.find("neck_prop_front"), *parts.torsoGrFront, torso);
  wearShirt(top.find("shirt2"));
  if (parts.headNeckGrPatch) {
    parts.headNeckGrPatch->visible = top["shirt2"].needsNeckPatch;
    parts.headNeckGrPatch->toFront();
  }
  wearShirt(&top["shirt"]);
}

void Clothes::createSleeves(const Garment& top, const SkinData& skin) {
  for (const Limb limb : bothLimbs) {
    const Arm& arm = view_.parts.arms[limb];
    const GraphicData& forearm = skin[partOf("arm_bot", limb)];
    const std::optional<double> shade = sleeveShade(view_, limb);
    wear(top_, top.find(partOf("top", limb)), *arm.whole, skin[partOf("arm_top", limb)], shade);
    wear(top_, top.find(partOf("bot", limb)), *arm.botGr, forearm, shade);

    const std::string detail = partOf("bot", limb) + "_detail";
    armDetails_[limb] = wear(top_, top.find(detail), *arm.botGr, forearm);
    if (armDetails_[limb]) armDetails_[limb]->myName = detail;
    if (view_.isNear(limb)) arm.botGr->toFront();
  }
  // An accessory is not owned here and may be gone by now. Empty handles are dropped before the
  // others are raised over the new sleeves.
  std::erase_if(accessories_, [](const Handle<Node>& accessory) { return !accessory; });
  for (const Handle<Node>& accessory : accessories_) accessory->toFront();
}

void Clothes::createPants(std::optional<int> clothId) {
  if (providePants(clothId)) orderLegLayers();
}

bool Clothes::providePants(std::optional<int> clothId) {
  if (!takeOffIfStale(pants_, ClothesArea::pants, clothId)) return false;

  const DressingData& dressing = view_.rig.dressingData;
  const Garment& pants = dressing.getClothesData(view_.side, ClothesArea::pants);
  const SkinData& skin = dressing.getSkinData(view_.side);
  // Pelvis and tail are placed without reference to a skin part, so they bypass wear and are added
  // to pants_.graphics here; otherwise they would not come off with the pants.
  pants_.graphics.emplace_back(dressing.getGraphic(*view_.parts.pelvisGr, pants["pelvis"]));
  if (const GraphicData* tail = pants.find("tail")) {
    // Where the pelvis's group rests, but behind the body and both arms.
    Graphic& graphic = dressing.getGraphic(*view_.parts.bodyGrOut, *tail);
    graphic.myName = "tail";
    graphic.toBack();
    pants_.graphics.emplace_back(graphic);
  }
  for (const Limb limb : bothLimbs) {
    const Leg& leg = view_.parts.legs[limb];
    const std::optional<double> shade = legShade(view_, limb);
    wear(pants_, pants.find(partOf("top", limb)), *leg.whole, skin[partOf("leg_top", limb)], shade);

    const GraphicData* lower = pants.find(partOf("bot", limb));
    Graphic* piece = wear(pants_, lower, *leg.botGr, skin[partOf("leg_bot", limb)], shade);
    // Kept for orderLegLayers. Null also clears what the previous pants left here.
    frontOfShoe_[limb] = lower && lower->frontOfShoe ? piece : nullptr;
  }
  return true;
}

// Shoes come in one size, so they are made once and afterwards only moved.
void Clothes::createShoes() {
  const DressingData& dressing = view_.rig.dressingData;
  const Garment& shoes = dressing.getClothesData(view_.side, ClothesArea::shoes);
  for (const Limb limb : bothLimbs) {
    const GraphicData& data = shoes[partOf("shoe", limb)];
    if (!shoes_[limb]) shoes_[limb] = dressing.getGraphic(*view_.parts.legs[limb].footGr, data);
    if (const auto shade = legShade(view_, limb)) shoes_[limb]->effect = Brightness{*shade};
    positionGraphic(*shoes_[limb], data,
                    dressing.getSkinData(view_.side)[partOf("leg_bot", limb)].position());
  }
}

// In the front view the lower leg goes behind its siblings, in the side view in front of them. A
// frontOfShoe piece is raised after footGr, or the foot would cover it again. The hook comes last,
// so that it finds the final order and its own changes stand.
void Clothes::orderLegLayers() {
  for (const Limb limb : bothLimbs) {
    const Leg& leg = view_.parts.legs[limb];
    leg.footGr->toFront();
    if (view_.side == Posture::front) {
      leg.botGr->toBack();
    } else {
      leg.botGr->toFront();
    }
    if (frontOfShoe_[limb]) frontOfShoe_[limb]->toFront();
    onUpdateCustom[limb]();
  }
}

void Clothes::toggleArmDetail(Limb limb, bool visible) {
  if (armDetails_[limb]) armDetails_[limb]->visible = visible;
}

void Clothes::keepInFront(Node& accessory) {
  accessories_.emplace_back(accessory);
}

// Accessories are forgotten, not removed, and the top and pants stay on.
void Clothes::reset() {
  onUpdateCustom = {};
  accessories_.clear();
  for (const Limb limb : bothLimbs) {
    shoes_[limb]->visible = true;
    toggleArmDetail(limb, true);
  }
}

}  // namespace jumblix

/*
 * Furnishes a locker slot and hangs garments in it. The hooks and the garment share one group, so
 * turning that group swings them together while the rail stays still. What covers what depends on
 * the garment: pants go behind their hook, and a hooded piece goes behind the hood's hook and the
 * rail.
 */
#include "dressing/hanger.hpp"

#include "characters/dressing_data.hpp"
#include "foundation/tweens/tweens.hpp"
#include "platform/display/shapes.hpp"

namespace jumblix::dressing {
namespace {

// Where a garment's upper edge lies below the top of the hook.
constexpr double topY = 55;
constexpr double pantsY = 110;
constexpr double hoodY = 5;

Node& addHook(Group& parent, const SheetInfo& sheet, std::string_view frame) {
  Node& hook = sheet.createSingleObj(parent, frame);
  // Anchored at its top, so it turns about the point from which it hangs.
  hook.anchorY = 0;
  return hook;
}

}  // namespace

Hanger::Hanger(Group& slot, const SheetInfo& sheet, const ClosetItem& item)
    : holdsPants_(item.area == ClothesArea::pants) {
  // A touch between two garments must reach the list, too.
  Node& touchArea = slot.add<Rectangle>(Point{-20, 0}, Size{400, slotHeight(item.area)});
  touchArea.anchorY = 0;
  touchArea.visible = false;
  touchArea.hitTestable = true;

  rail_ = sheet.createSingleObj(slot, "horizontal_bar");
  rail_->x = -40;

  clothingGroup_ = slot.addGroup("clothingGroup");
  clothingGroup_->y = -12;
  addHook(*clothingGroup_, sheet, holdsPants_ ? "hanger_pants" : "hanger_shirts");
  if (item.picture.hasHood) hoodHanger_ = addHook(*clothingGroup_, sheet, "hunger_hoodies");
}

void Hanger::hang(Node& piece) {
  // A fall or flight that is still running would go on moving the piece after it has been hung up.
  cancelAllTrans(piece);
  clothingGroup_->insert(piece);
  piece.anchorY = 0;
  piece.setPosition({0, holdsPants_ ? pantsY : topY});
  piece.visible = true;

  if (holdsPants_) piece.toBack();  // Behind the clips.
  if (hoodHanger_) {
    // A hooded piece sits 50 higher than another top, at 5 instead of 55.
    piece.y = hoodY;
    hoodHanger_->toFront();
    rail_->toFront();
  }
}

void Hanger::turnTo(double degrees) {
  // A swing still under way would overwrite the new angle.
  cancelTrans(*clothingGroup_, Slot::rotation);
  clothingGroup_->rotation = degrees;
}

void Hanger::swingBack() {
  rotateObj(*clothingGroup_, {.rot = 0, .dur = 250ms, .ease = Ease::outBack});
}

}  // namespace jumblix::dressing

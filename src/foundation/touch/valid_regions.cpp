/*
 * Works out which region holds a dragged node, and turns changes of that into enter and exit
 * callbacks, a drawn rectangle and the corrPos flag. A drag goes through grab, then moveFrom after
 * its moves, then drop, or interrupt when it is stopped by force. validPos is what the last
 * checkObjValidPos found, while inValReg tells that a region was entered and not yet left.
 */
#include "foundation/touch/valid_regions.hpp"

#include "foundation/display/attachments.hpp"
#include "foundation/display/placement.hpp"
#include "foundation/touch/grabbing.hpp"
#include "platform/display/shapes.hpp"

namespace jumblix {
namespace {

constexpr double drawingAlpha = 0.6;

}  // namespace

ValidRegions& validRegionsOf(Node& node) {
  return attachmentOf<ValidRegions>(node, node);
}

bool ValidRegions::holdsNode(const ValidRegion& region) const {
  Point at = node_.position();
  if (const Group* group = region.relativeGr.get()) {
    at = XYLocalToGroup(node_, *group) -
         Point{anchorToRef(*group, Axis::x), anchorToRef(*group, Axis::y)};
  }
  const double rotation = node_.rotation;
  // A missing limit is replaced by the rotation itself and so passes. The angle is compared as it
  // stands: 370 fails a maximum of 90.
  return region.area.contains(at) && rotation >= region.minRot.value_or(rotation) &&
         rotation <= region.maxRot.value_or(rotation);
}

std::optional<int> ValidRegions::checkObjValidPos() {
  const auto found = std::ranges::find_if(
      valRegs, [this](const ValidRegion& region) { return holdsNode(region); });
  validPos.reset();
  // Index 0 becomes number 1, which region() turns back into an index.
  if (found != valRegs.end()) validPos = static_cast<int>(found - valRegs.begin()) + 1;
  return validPos;
}

bool ValidRegions::isSamePlace(std::optional<int> a, std::optional<int> b) const {
  // Regions without an id are never the same place.
  return a && b && region(*a).valPosID && region(*a).valPosID == region(*b).valPosID;
}

void ValidRegions::grab() {
  inValReg = checkObjValidPos().has_value();
  if (!inValReg) return;
  draw();
  enterValidArea();
}

void ValidRegions::moveFrom(std::optional<int> before, const std::function<void()>& letGo) {
  const std::optional<int> now = validPos;
  // This only reads validPos, so checkObjValidPos must have run since the move.
  if (now == before) return;
  if (isSamePlace(before, now)) return draw();

  if (before) leave(*before);
  if (!now) return;
  inValReg = true;
  draw();
  // The drag ends before enterValidArea runs, so that hook finds the node already let go.
  if (region(*now).forceRelease) letGo();
  enterValidArea();
}

void ValidRegions::drop() {
  drawing_.remove();
  // Saved first, because the check below overwrites validPos.
  const std::optional<int> before = validPos;
  const std::optional<int> now = checkObjValidPos();

  corrPos = now && region(*now).sticks;
  if (corrPos) {
    beenPlacedOnce = true;
    if (Body* body = node_.body(); body && !keepPhysicsValPos) {
      body->setActive(false);
      stopBody(*body);
    }
  } else if (now) {
    leave(*now);
  } else if (before && !region(*before).sticks && inValReg) {
    // The node was last seen in a region that doesn't stick and is now in none, so its exit is
    // still due. inValReg keeps it from being reported twice.
    leave(*before);
  }
}

void ValidRegions::interrupt() {
  corrPos = false;
  drawing_.remove();
}

void ValidRegions::leave(int number) {
  inValReg = false;
  drawing_.remove();
  exitValidArea(number);
}

void ValidRegions::draw() {
  drawing_.remove();
  // The rectangle is added to relativeGr, so a region without that group is never drawn.
  if (!showRegion || !validPos || !region(*validPos).relativeGr) return;

  const ValidRegion& shown = region(*validPos);
  drawing_ = shown.relativeGr->add<Rectangle>(shown.area.centre(), shown.area.size());
  drawing_->alpha = drawingAlpha;
}

void ValidRegions::release() {
  enterValidArea = {};
  exitValidArea = {};
  drawing_.remove();
}

}  // namespace jumblix

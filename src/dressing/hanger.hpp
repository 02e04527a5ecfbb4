#pragma once

#include "characters/ids.hpp"
#include "platform/display/group.hpp"

namespace jumblix {
class SheetInfo;
struct ClosetItem;
}  // namespace jumblix

namespace jumblix::dressing {

inline constexpr double topsDist = 350;
inline constexpr double pantsDist = 420;

/// The height that a garment takes in the locker.
constexpr double slotHeight(ClothesArea area) {
  return area == ClothesArea::tops ? topsDist : pantsDist;
}

/// One slot of the locker: a rail, and a hanger that swings from it with its garment.
class Hanger {
public:
  /// Fills the empty group `slot`.
  Hanger(Group& slot, const SheetInfo& sheet, const ClosetItem& item);

  /// Puts the piece on, from wherever it is, and shows it.
  void hang(Node& piece);
  void turnTo(double degrees);
  void swingBack();

private:
  Handle<Node> rail_;
  Handle<Group> clothingGroup_;
  Handle<Node> hoodHanger_;
  bool holdsPants_;
};

}  // namespace jumblix::dressing

#pragma once

#include "characters/ids.hpp"
#include "platform/display/group.hpp"

namespace jumblix {
class SheetInfo;
struct CharRecord;
}  // namespace jumblix

namespace jumblix::dressing {

inline constexpr double menuWidth = 278;
inline constexpr double rowHeight = 330;

enum class Pulse {
  chosen,
  simple,  ///< The tap was felt, but leads to nothing.
  backToNormal,
};

/// One character's picture in the menu. A locked one is only a silhouette.
class MenuRow : public Group {
public:
  MenuRow(Birth birth, const SheetInfo& iconSheet, const CharRecord& record);

  const CharID charID;
  const bool isLocked;

  /// Shows the picture that has this skin colour.
  void setColor(int colorIndex);
  void pulseIcon(Pulse kind);

private:
  void addIcon(const SheetInfo& sheet, std::optional<int> colorIndex);
  void wobble(std::size_t step);

  Handle<Group> icons_;
};

}  // namespace jumblix::dressing

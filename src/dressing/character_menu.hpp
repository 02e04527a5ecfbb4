#pragma once

#include <vector>

#include "dressing/menu_row.hpp"

namespace jumblix::dressing {

struct RoomContext;

/// The scrolling list of the six characters at the right edge.
class CharacterMenu {
public:
  CharacterMenu(RoomContext& room, const Callback<void(MenuRow&)>& onRowTap);

  void toFront() { group_->toFront(); }

  /// That character's row, or the first open one if it is locked.
  MenuRow& openRowFor(CharID id) const;
  /// The row that was selected last.
  MenuRow& curButton() const { return *curButton_; }
  void select(MenuRow& row);
  /// Jumps ahead and glides back, to show that there is more.
  void preview();

private:
  void addRows(const Callback<void(MenuRow&)>& onRowTap);
  void addFades();
  void addCorners();
  Group& addArrow(double y, double outwards);
  void startScrolling(double windowY);

  RoomContext& room_;
  double top_;
  Owned<Group> group_;
  Handle<Group> moveable_;
  std::vector<Handle<MenuRow>> rows_;
  Handle<MenuRow> curButton_;
  Lifetime life_;
};

}  // namespace jumblix::dressing

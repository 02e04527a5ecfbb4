/*
 * Builds the scrolling list of characters at the right edge of the dressing room and keeps track
 * of the chosen row. The constructor stacks the frame, the clipped list, the fades, the corners
 * and the arrows, and the rows must exist before scrolling starts because their positions become
 * its stops. Taps go to the callback given by the room; the highlight changes through select().
 */
#include "dressing/character_menu.hpp"

#include "characters/character_data.hpp"
#include "dressing/room_context.hpp"
#include "foundation/colors.hpp"
#include "foundation/scrolling/scrollable.hpp"
#include "foundation/touch/buttons.hpp"

namespace jumblix::dressing {
namespace {

constexpr double menuHeight = 1487;
constexpr double listMargin = 50;
constexpr double arrowMargin = 40;
constexpr int rowsSkippedByPreview = 2;

}  // namespace

CharacterMenu::CharacterMenu(RoomContext& room, const Callback<void(MenuRow&)>& onRowTap)
    : room_(room),
      top_(room.services.screen.topEdge + (room.services.screen.screenH - menuHeight) / 2),
      group_(room.group->addGroup("characterMenu")) {
  // The menu reaches 2 units past the right edge of the screen.
  group_->x = room.services.screen.rightEdge - (menuWidth - 2);

  Node& frame = room.sheet.createSingleObj(*group_, "sports_menu");
  frame.y = top_;
  frame.setAnchor(0.141, 0.02);

  Group& window = group_->add<Container>(Size{1000, menuHeight - 10});
  window.y = halfH;
  moveable_ = window.addGroup("moveable");

  addFades();
  addRows(onRowTap);
  addCorners();
  startScrolling(window.y);
}

void CharacterMenu::addFades() {
  // The fades are anchored at their bottom edge. The negative scale flips the upper one, so it
  // runs down from the top while the lower one runs up.
  for (const auto& [y, yScale] : {std::pair{top_, -1.1}, {top_ + menuHeight - 5, 1.1}}) {
    Node& fade = room_.sheet.createSingleObj(*group_, "menu_gradient");
    fade.setWidth(menuWidth);
    fade.setAnchor(0, 1);
    fade.y = y;
    fade.yScale = yScale;
  }
}

void CharacterMenu::addRows(const Callback<void(MenuRow&)>& onRowTap) {
  const SheetInfo iconSheet(room_.services, "dressing/dressing_chars.png");
  for (double y = 0; const CharID id : charactersPool) {
    auto& row = moveable_->add<MenuRow>(iconSheet, room_.characterData.record(id));
    // The exchange yields the old y and then advances it: 0, rowHeight, twice rowHeight.
    row.setPosition({menuWidth / 2, std::exchange(y, y + rowHeight)});
    row.tap.set(row, [&row, onRowTap](const TapEvent&) {
      onRowTap(row);
      return true;
    });
    rows_.emplace_back(row);
  }
}

// The list and its fades are square, so the wall and the floor are painted over their corners.
void CharacterMenu::addCorners() {
  const auto addCorner = [this](double y, double yScale, Color color) {
    auto& corner = group_->add<Image>("dressing/hide_corner.png", Size{143, 143});
    corner.setPosition({22, y});
    corner.yScale = yScale;
    corner.fill = color;
  };
  addCorner(top_ + 30, 1, beigeColor);
  addCorner(top_ + menuHeight - 34, -1, floorColor);
}

Group& CharacterMenu::addArrow(double y, double outwards) {
  Group& arrow = group_->addGroup(outwards < 0 ? "topArrow" : "botArrow");
  arrow.setPosition({menuWidth / 2, y});
  room_.sheet.createSingleObj(arrow, "menu_arrow").yScale = -outwards;
  // The button is an invisible touch area, shifted 10 away from the list; isHitTestable lets it
  // take touches at alpha 0.
  createButton(arrow,
               {.shape = Size{293, 120}, .y = 10 * outwards, .alpha = 0, .isHitTestable = true});
  return arrow;
}

void CharacterMenu::startScrolling(double windowY) {
  const auto click = [this](const TouchEvent&) { room_.sounds.play("menu_click_up_down"); };
  // The list moves inside the window, so the window's y is taken off `max`: with top_ at 100 and
  // the window at 800, it is -650.
  Scrollable& scroller =
      makeScrollable(*moveable_, {.axis = Axis::y,
                                  .max = top_ + listMargin - windowY,
                                  .viewableArea = menuHeight - 2 * listMargin,
                                  .addToMin = -50,
                                  .topArrow = addArrow(top_ + arrowMargin, -1),
                                  .botArrow = addArrow(top_ + menuHeight - arrowMargin, 1),
                                  .onArrowTouchBeganCustom = {life_, click}});
  for (const auto& row : rows_) scroller.bookmarks.push_back(row->y);
  scroller.stopAtBookmarks = true;
}

// The id must be one from charactersPool. A locked row gives way to the first open one in list
// order; if all are locked, the character's own is returned.
MenuRow& CharacterMenu::openRowFor(CharID id) const {
  const auto own = std::ranges::find(rows_, id, [](const auto& row) { return row->charID; });
  const auto open = std::ranges::find_if(rows_, [](const auto& row) { return !row->isLocked; });
  return (*own)->isLocked && open != rows_.end() ? **open : **own;
}

void CharacterMenu::select(MenuRow& row) {
  // The old row is reset first, so choosing the same row again still leaves it highlighted.
  if (curButton_) curButton_->pulseIcon(Pulse::backToNormal);
  row.pulseIcon(Pulse::chosen);
  curButton_ = row;
}

void CharacterMenu::preview() {
  Scrollable& scroller = *moveable_->attached<Scrollable>();
  // The jump to the third row is instant, so the delayed return to the start shows that the list
  // can scroll.
  scroller.goTo({.pos = rowsSkippedByPreview * rowHeight, .instant = true});
  scroller.goTo({.pos = ScrollEnd::start, .del = 350ms});
}

}  // namespace jumblix::dressing

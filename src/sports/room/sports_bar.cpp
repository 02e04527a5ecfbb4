/*
 * Keeps the open state of the bar in one flag and slides the group between two places at the right
 * edge to match it. Taps, swipes and the room's own calls all end in setOpen, which flips the flag
 * at once and starts the tweens; the room hears of it through a hook when the slide really starts.
 * The scroller's callbacks feed both the swipe check and the note that the child has taken up the
 * list, which calls off a pending automatic close.
 */
#include "sports/room/sports_bar.hpp"

#include "foundation/scrolling/scrollable.hpp"
#include "foundation/services.hpp"
#include "foundation/sounds/sound_table.hpp"
#include "foundation/touch/buttons.hpp"
#include "foundation/tweens/tweens.hpp"
#include "platform/display/shapes.hpp"
#include "platform/display/sprite.hpp"
#include "platform/time/clock.hpp"
#include "sports/kit/loader_curtain.hpp"
#include "sports/sheet_image.hpp"

namespace jumblix::sports {
namespace {

constexpr double barHeight = 1487;
constexpr double barWidth = 278;
constexpr double closedStrip = 100;
constexpr double closedWindowX = 50;
constexpr double arrowMargin = 90;
// What the two arrows leave: 1487 - 2 * 90 = 1307 units. A row is a fifth of that, 261.4, so five
// rows fill the view.
constexpr double listHeight = barHeight - 2 * arrowMargin;
constexpr double rowHeight = listHeight / 5;
constexpr double listX = 10;

constexpr Millis autoCloseDelay = 2100ms;
/// The tap that opens the bar must not choose a sport by being doubled.
constexpr Millis deafAfterOpening = 300ms;

// A swipe covers at least 80 units across and strays less than 45 up or down, all within 350 ms of
// the first touch.
constexpr Millis swipeTime = 350ms;
constexpr double swipeAcross = 80;
constexpr double swipeStray = 45;

// With alpha 0 it is unseen, and isHitTestable lets it take touches all the same.
Node& addHitArea(Group& parent, Point at, Size size, Point anchor) {
  return createButton(parent, {.shape = size,
                               .x = at.x,
                               .y = at.y,
                               .alpha = 0,
                               .anchorX = anchor.x,
                               .anchorY = anchor.y,
                               .isHitTestable = true});
}

}  // namespace

SportsBar::SportsBar(const Services& services, Group& room, const SheetInfo& sheet,
                     SoundTable& sounds, SportsBarHooks hooks)
    : services_(services),
      sounds_(sounds),
      hooks_(std::move(hooks)),
      top_(services.screen.topEdge + (services.screen.screenH - barHeight) / 2),
      group_(room.addGroup(std::string(sportsBarName))) {
  // The same x that setOpen works out for a closed bar. It must be set here, because isOpen_
  // starts as false and setOpen(false) would return without moving anything.
  group_->x = services.screen.rightEdge - closedStrip;
  // The panel comes first: the scroller needs its window, its list and the rows' positions.
  buildPanel(sheet);
  buildTouchAreas();
  buildScroller(sheet);

  closeArrowPng_ = createSheetImage(sheet, *group_, "menu_arrow", {.x = 45, .y = halfH});
  closeArrowPng_->rotation = -90;
}

void SportsBar::buildPanel(const SheetInfo& sheet) {
  // It shows while the bar springs past its open place.
  group_->add<Rectangle>(Point{barWidth - 2, top_}, Size{100, barHeight - 3}).setAnchor(0, 0);
  createSheetImage(sheet, *group_, "sports_menu", {.y = top_, .anchorX = 0.141, .anchorY = 0.02});

  window_ = group_->add<Container>(Size{1000, barHeight - 10});
  window_->setPosition({closedWindowX, halfH});
  moveable_ = window_->addGroup("moveable");
  moveable_->x = listX;
  buttons_.emplace(*moveable_, sheet, ButtonLayout{barWidth, rowHeight},
                   Callback<void(const SportRecord&)>{
                       life_, [this](const SportRecord& sport) { onSportTap(sport); }});

  // Anchored at its lower edge, the gradient reaches up into the list from the bottom; the
  // negative scale turns it over to reach down from the top.
  for (const auto& [y, ySc] : {std::pair{top_, -1.2}, {top_ + barHeight - 5, 1.2}}) {
    createSheetImage(sheet, *group_, "menu_gradient",
                     {.x = 75, .y = y, .anchorX = 0, .anchorY = 1, .ySc = ySc, .w = barWidth});
  }
}

void SportsBar::buildTouchAreas() {
  const ScreenDims& screen = services_.screen;
  constexpr Point topRight{1, 0};

  Node& tab = addHitArea(*group_, {70, screen.topEdge}, {150, screen.screenH}, topRight);
  tab.tap.set(life_, [this](const TapEvent&) {
    toggle();
    return true;
  });

  // Its right edge is at -82, just past the tab's left edge at 70 - 150 = -80, so that one touch
  // cannot close the bar here and toggle it there as well.
  Node& closeArea =
      addHitArea(*group_, {-82, screen.topEdge}, screen.visibleArea().size(), topRight);
  closeArea.touch.set(life_, [this](const TouchEvent& event) {
    if (event.phase == TouchPhase::began && !hooks_.staysOpen()) setOpen(false, {});
    return false;
  });
}

void SportsBar::buildScroller(const SheetInfo& sheet) {
  const auto began = [this](Point finger) {
    onInteraction();
    swipeStart_ = {finger, services_.clock.now()};
  };
  // The limit is worked out in the group's units, and taking off window_->y turns it into those of
  // the window, in which the list moves.
  Scrollable& scroller = makeScrollable(
      *moveable_,
      {.axis = Axis::y,
       .max = top_ + arrowMargin - window_->y,
       .viewableArea = listHeight,
       .topArrow = addArrow(sheet, top_ + 40, -1),
       .botArrow = addArrow(sheet, top_ + barHeight - 40, 1),
       .onPageTouchBeganCustom = {life_, began},
       .onPageTouchMovedCustom = {life_, [this](Point finger) { checkSwipe(finger); }},
       .onPageTouchEndCustom = {life_, [this](std::optional<Point>) { swipeStart_.reset(); }},
       .onArrowTouchBeganCustom = {life_,
                                   [this](const TouchEvent&) {
                                     sounds_.playSound("menu_click_up_down");
                                   }},
       .onArrowTapCustom = {life_, [this](const TapEvent&) { onInteraction(); }},
       .onWheelCustom = {life_, [this](Point) { onInteraction(); }}});

  // The bookmarks are the same positions that scrollTo goes to, one for each sport.
  scroller.stopAtBookmarks = true;
  for (const SportRecord& sport : getAllSports()) {
    scroller.bookmarks.push_back(buttons_->topOf(sport));
  }
}

// `outwards` is -1 for the top arrow and 1 for the bottom one. It turns the picture over and
// shifts the touch area 10 units away from the list.
Group& SportsBar::addArrow(const SheetInfo& sheet, double y, double outwards) {
  Group& arrow = group_->addGroup(outwards < 0 ? "topArrow" : "botArrow");
  arrow.setPosition({listX + barWidth / 2, y});
  addHitArea(arrow, {0, 10 * outwards}, {293, 120}, {0.5, 0.5});
  createSheetImage(sheet, arrow, "menu_arrow", {.ySc = -outwards});
  return arrow;
}

void SportsBar::introduce(const SportRecord& sport) {
  // Runs once the opening has settled, 150 + 1000 = 1150 ms after it began. The close is then
  // asked for at once but slides only 2100 ms later, so isOpen_ is already false while the bar
  // still stands open.
  const auto closeLater = [this] {
    if (interactedWithPage_) return;
    waitingToAutoClose_ = true;
    setOpen(false, {.del = autoCloseDelay});
  };
  scrollTo(sport, true);
  setOpen(true, {.cause = Cause::introduction, .onSettled = {life_, closeLater}});
}

void SportsBar::openAt(const SportRecord& sport) {
  // isOpen_ is read before setOpen changes it: a closed bar jumps to the sport, an open one
  // glides.
  scrollTo(sport, !isOpen_);
  setOpen(true, {});
}

void SportsBar::closeAfterChoice() {
  setOpen(false, {.cause = Cause::choice});
}

void SportsBar::setOpen(bool open, const Slide& slide) {
  // Asking for the state it already has leaves running tweens alone, and the onSettled of such a
  // call is never run.
  if (std::exchange(isOpen_, open) == open) return;
  if (open) {
    openTime_ = services_.clock.now();
    waitingToAutoClose_ = false;
  }

  // A quick slide, which a spring takes over half way.
  const double x = services_.screen.rightEdge - (open ? barWidth - 2 : closedStrip);
  // This also drops a slide that is still waiting out its delay, which is how opening again calls
  // off the automatic close.
  cancelAllTrans(*group_);
  moveXY(*group_, {.x = x,
                   .dur = 300ms,
                   .del = slide.del,
                   .ease = Ease::outQuad,
                   .start = {life_, [this, cause = slide.cause] { onSlideStart(cause); }}});
  // Both tweens aim at the same x. They run in different slots, so the spring has to cancel the
  // quick one as it starts, or both would go on setting x.
  moveXY(*group_, {.x = x,
                   .dur = 1000ms,
                   .del = slide.del + 150ms,
                   .ease = Ease::outElastic,
                   .slot = Slot::wobble,
                   .start = {life_, [this] { cancelTrans(*group_, Slot::moveX); }},
                   .func = {life_, [this, onSettled = slide.onSettled] {
                              // Cleared before onSettled, not after: the callback of introduce
                              // sets the flag again for the close it asks for, and that must last.
                              waitingToAutoClose_ = false;
                              onSettled();
                            }}});
  moveXY(*window_,
         {.x = open ? 0 : closedWindowX, .dur = 150ms, .del = slide.del, .ease = Ease::outQuad});
}

void SportsBar::onSlideStart(Cause cause) {
  // By now the flag holds the new state, so the arrow and the hook change with the movement and
  // not when it was asked for, which may be 2100 ms earlier.
  closeArrowPng_->visible = !isOpen_;
  if (cause != Cause::choice) hooks_.onSlide(isOpen_);
  if (cause == Cause::child) sounds_.playSound("menu_show_hide");
}

void SportsBar::scrollTo(const SportRecord& sport, bool instant) {
  if (auto* scroller = moveable_->attached<Scrollable>()) {
    scroller->goTo({.pos = buttons_->topOf(sport), .instant = instant});
  }
}

void SportsBar::onSportTap(const SportRecord& sport) {
  // A tap on an icon in the closed strip only opens the bar; choosing takes another tap. If it
  // opened at 10000 ms, a tap at 10200 is ignored and one at 10400 counts.
  if (!isOpen_) return setOpen(true, {});
  if (!reached(services_.clock.now(), openTime_ + deafAfterOpening)) return;

  sounds_.playSound("select_sport");
  hooks_.onSelect(sport);
}

void SportsBar::onInteraction() {
  // While the close is pending or under way isOpen_ is false, so setOpen(true) does not return
  // early and brings the bar back. The flag below is never cleared, so later introductions stay
  // open too.
  if (waitingToAutoClose_) setOpen(true, {});
  interactedWithPage_ = true;
}

void SportsBar::checkSwipe(Point finger) {
  if (!swipeStart_ || services_.clock.now() - swipeStart_->time > swipeTime) return;

  const Point way = finger - swipeStart_->at;
  if (std::abs(way.x) >= swipeAcross && std::abs(way.y) < swipeStray) {
    // Forgetting the start keeps the rest of the same movement from toggling again. Either
    // direction toggles: 90 units left and 30 down within 200 ms does, 90 and 50 does not.
    swipeStart_.reset();
    toggle();
  }
}

}  // namespace jumblix::sports

/*
 * Shows one page at a time by sliding the whole group, whose x falls by scrollStep for each later
 * page. A touch goes through onTouch to the drag code, whose end comes back to touchEnd, and this
 * picks a page for gotoPage. There the dots, arrows, sound, carousel pieces and slide are brought
 * into line with currIndex_. A carousel keeps as many pieces as pages and shifts one of them by a
 * full round at each step, so page numbers can grow or fall without limit.
 */
#include "foundation/scrolling/scrollable_page.hpp"

#include <array>

#include "foundation/maths/numbers.hpp"
#include "foundation/sounds/sound_table.hpp"
#include "foundation/touch/buttons.hpp"
#include "foundation/touch/drag.hpp"
#include "foundation/tweens/tweens.hpp"
#include "platform/time/clock.hpp"

namespace jumblix {
namespace {

constexpr double slowStep = 20;
constexpr double slowReleaseFactor = 1.5;
constexpr double flipMargin = 10;
constexpr Millis arrowFadeTime = 120ms;
constexpr Millis soundGap = 60ms;
constexpr double nearDistance = 5;
constexpr Millis nearSlideTime = 20ms;

/// How many of a carousel's pieces start at or after page 1; the others lie before it.
int piecesAhead(int total) {
  // Indexed by the total. With 5 pages 3 lie ahead, so the pieces start at pages 1, 2, 3, -1 and
  // 0; with 8, 4 lie ahead and the rest start at -3 to 0.
  constexpr std::array ofFew{0, 1, 2, 2, 2, 3};
  return total < std::ssize(ofFew) ? ofFew[total] : total / 2;
}

void fadeArrow(const PageArrow& arrow, bool atItsEnd) {
  gradualAlpha(*arrow.node, {.alpha = atItsEnd ? 0 : 1, .dur = arrowFadeTime});
  if (atItsEnd) arrow.reset();
}

}  // namespace

ScrollablePage::ScrollablePage(Birth birth, PagerParams params)
    : Group(birth, "pager"), params_(std::move(params)), targetX_(params_.firstPageX) {
  x = targetX_;
  if (params_.isCarousel) {
    makePieces();
  } else {
    dummyArea_ = addDummyArea(*this, params_.totalPages);
  }
  if (params_.totalPages > 1) listen();
}

void ScrollablePage::makePieces() {
  const int total = params_.totalPages;
  for (int i = 1; i <= total; ++i) {
    Group& group = addGroup("piece");
    pieces_.push_back({group, addDummyArea(group, 1), i <= piecesAhead(total) ? i : i - total});
    setPieceXFromPageNum(pieces_.back());
  }
}

Handle<Node> ScrollablePage::addDummyArea(Group& group, int pages) const {
  if (params_.skipDummyArea) return {};

  const double share = params_.contentIsCentered ? 0.5 : 0;
  // Anchored at its left end so that it can span several pages. With centred content, 3 pages and
  // a step of 1000 it reaches from -500 to 2500. It is invisible, so it is made hit-testable
  // explicitly.
  return createButton(group, {.shape = Size{pages * params_.scrollStep, params_.touchAreaH},
                              .x = -share * params_.scrollStep,
                              .alpha = 0,
                              .anchorX = 0,
                              .anchorY = share,
                              .isHitTestable = true});
}

void ScrollablePage::setPieceXFromPageNum(const Piece& piece) const {
  piece.group->x = params_.scrollStep * (piece.page - 1);
}

void ScrollablePage::addContent(Node& content, std::optional<int> piece) {
  // Pieces are numbered from 1, and a number outside the total throws. Without a carousel the
  // number is ignored.
  const Piece* target = piece && params_.isCarousel ? &pieces_.at(*piece - 1) : nullptr;
  (target ? *target->group : *this).insert(content);
  // Raised again after each insertion, so that new content does not cover the touch area.
  if (const Handle<Node>& area = target ? target->dummyArea : dummyArea_) area->toFront();
}

int ScrollablePage::getWrappedIndex() const {
  return normalize(currIndex_, params_.totalPages);
}

std::vector<Handle<Group>> ScrollablePage::getPieces() const {
  std::vector<Handle<Group>> groups;
  for (const Piece& piece : pieces_) groups.push_back(piece.group);
  return groups;
}

// Recycling changes a piece's page only by whole totals, so the piece at index i keeps standing
// for wrapped page i + 1, and no search is needed.
Group& ScrollablePage::getPiece(int page) const {
  return *pieces_.at(normalize(page, params_.totalPages) - 1).group;
}

bool ScrollablePage::canFlip() const {
  return params_.isCarousel || params_.scrollStep * (params_.totalPages - 1) > 0;
}

void ScrollablePage::listen() {
  Draggable& drag = draggable(*this);
  drag.touchMoved = {*this, [this](Point) { params_.touchMoveCustom(); }};
  drag.touchEnd = {*this, [this](const DragEnd&) { touchEnd(); }};
  touch.set(*this, [this](const TouchEvent& event) {
    if (canFlip()) onTouch(event);
    return params_.blockTouchesBelow;
  });
  touch.pause();
}

void ScrollablePage::onTouch(const TouchEvent& event) {
  if (event.phase == TouchPhase::began) {
    // If the catch is refused this stays false, and the finger's later moves are ignored until a
    // new touch begins.
    isPageTouched_ = mayCatch();
    if (!isPageTouched_) return forceStopTouch(*this, {.callTouchEnd = true});
    startDragX_ = x;
    params_.touchBeganCustom();
  }
  if (!isPageTouched_) return;
  if (params_.maxDragDist && findDistance(x, startDragX_) > *params_.maxDragDist) {
    return forceStopTouch(*this, {.callTouchEnd = true});
  }

  SimpleDragParams drag{.axis = Axis::x};
  if (!params_.isCarousel) {
    // Later pages have a lower x, so the last page gives the minimum: with 3 pages, a step of
    // 1000, firstPageX 0 and 100 extra, x may go from -2100 to 100.
    drag.xMin = xOfPage(params_.totalPages) - params_.extraMovePage;
    drag.xMax = xOfPage(1) + params_.extraMovePage;
  }
  onTouchDragSimple(*this, event, drag);
}

/// The slower the page change, the nearer to its end it has to be.
bool ScrollablePage::mayCatch() const {
  if (params_.allowFastTouch.value_or(!params_.isCarousel)) return true;
  // With a step of 1000, a change lasting 400 ms can be caught within 400 units of its end, one of
  // 1500 ms within 200.
  const double share = twoDistMatch(params_.scrollDur.count(), 400, 1500, 0.4, 0.2);
  return findDistance(x, targetX_) <= params_.scrollStep * share;
}

void ScrollablePage::touchEnd() {
  isPageTouched_ = false;
  const double dragged = x - startDragX_;
  // Dragging to the right, a positive distance, goes to the page before. A drag that is too short
  // goes to the current page again, which slides it back without a sound.
  gotoPage({.num = currIndex_ - (std::abs(dragged) > flipDistance() ? sign(dragged) : 0)});
  params_.touchEndCustom();
}

// A slow last move needs half as much distance again: 300 in place of 200. With maxDragDist 250
// the limit becomes 240, so that a drag cut off at its maximum still flips.
double ScrollablePage::flipDistance() {
  const bool slow = std::abs(draggable(*this).dragMove.x) < slowStep;
  const double distance = params_.minDragDist * (slow ? slowReleaseFactor : 1);
  return params_.maxDragDist ? std::min(distance, *params_.maxDragDist - flipMargin) : distance;
}

void ScrollablePage::gotoPage(const GotoPageParams& params) {
  // Completion is reported even if there is nowhere to go, so a caller waiting for it can go on.
  if (!canFlip()) return params.onComplete();

  const int page = params_.isCarousel ? params.num : std::clamp(params.num, 1, params_.totalPages);
  // Must be worked out before currIndex_ is changed below.
  const int slideDir = sign(page - currIndex_, 0);
  fadeArrows(page);
  // Asks for no touch end, since touchEnd itself calls this method.
  forceStopTouch(*this);
  cancelTrans(*this, Slot::moveX);
  if (dots) dots->goTo(page);
  if (slideDir != 0 && !params.mute && !params.instant) playPageSound();

  currIndex_ = page;
  // The piece is moved before the slide starts, so that the new page is already in place as it
  // comes into view.
  recyclePiece(slideDir);
  targetX_ = xOfPage(page);
  slide(params);
  // After an instant change onComplete has already run by now; otherwise the slide has only just
  // begun.
  customOnGoToPage({page, slideDir, params.instant});
}

void ScrollablePage::fadeArrows(int page) {
  if (!arrowL.node || !arrowR.node) return;
  fadeArrow(arrowL, !params_.isCarousel && page == 1);
  fadeArrow(arrowR, !params_.isCarousel && page == params_.totalPages);
}

void ScrollablePage::playPageSound() {
  SoundTable* table = params_.refToSoundsTable ? params_.refToSoundsTable : attached<SoundTable>();
  const Millis now = platform().clock.now();
  // Quick flips within 60 ms share one sound. The time is recorded only when there was an id to
  // play.
  if (!table || now - lastSoundTime_ <= soundGap) return;

  if (const std::optional<std::string> id = params_.soundID()) {
    table->playSound(*id, {.stopCurrent = true});
    lastSoundTime_ = now;
  }
}

/// The piece at the end that is being left goes to the other end.
void ScrollablePage::recyclePiece(int slideDir) {
  if (slideDir == 0 || pieces_.empty()) return;

  // Multiplying by the direction finds the lowest page when going forward and the highest when
  // going back. From pieces at -1 to 3, a step forward moves -1 to 4.
  Piece& behind = *std::ranges::min_element(
      pieces_, {}, [slideDir](const Piece& piece) { return piece.page * slideDir; });
  behind.page += slideDir * params_.totalPages;
  setPieceXFromPageNum(behind);
}

void ScrollablePage::slide(const GotoPageParams& params) {
  if (params.instant) {
    x = targetX_;
    return params.onComplete();
  }
  // For a distance of 5 or less the 20 ms also replace scrollDurNow, so onComplete does not wait
  // for a slide that can hardly be seen.
  const bool near = findDistance(x, targetX_) <= nearDistance;
  moveXY(*this, {.x = targetX_,
                 .dur = near ? nearSlideTime : params.scrollDurNow.value_or(params_.scrollDur),
                 .ease = params_.ease,
                 .func = params.onComplete});
}

void ScrollablePage::onFree() {
  // Emptied so that whatever the callbacks hold is let go when the pager is freed.
  params_.soundID = {};
  params_.touchBeganCustom = params_.touchMoveCustom = params_.touchEndCustom = {};
  arrowL = arrowR = {};
  customOnGoToPage = {};
}

}  // namespace jumblix

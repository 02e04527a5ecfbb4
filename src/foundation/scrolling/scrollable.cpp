/*
 * Scrolls a node by changing its coordinate along one axis, which falls from start_ to end_ as the
 * content advances. Drags, wheel turns and held arrows all lead to goTo, which keeps the target
 * within that range, replaces the running glide and sets the arrows' visibility. A drag is
 * recorded by touchBegan and touchMoved and turned into a fling by touchEnd, which the arrows also
 * call, without a finger.
 */
#include "foundation/scrolling/scrollable.hpp"

#include <algorithm>
#include <cmath>

#include "foundation/maths/numbers.hpp"
#include "foundation/tweens/tweens.hpp"
#include "platform/device/device.hpp"

namespace jumblix {
namespace {

constexpr double shortestFling = 20;
constexpr double arrowStep = 20;
constexpr double arrowReleaseMove = 10;
constexpr Millis shortestGlide = 700ms;
constexpr Millis longestGlide = 1200ms;
constexpr double longestGlideDistance = 1000;

double startOf(const Node& node, const ScrollParams& params) {
  const Rect visible = node.platform().device.visibleArea();
  return params.max.value_or(params.axis == Axis::x ? visible.left : visible.top);
}

// The end is the lower coordinate: from a start of 0, content of 3000 in a window of 1000 gives an
// end of -2000. Content shorter than its window would give an end above the start; the outer min
// then makes the two equal, and nothing scrolls. addToMin also shifts an end that was given as
// min.
double endOf(const Node& node, const ScrollParams& params, double start) {
  const Size screen = node.platform().device.visibleArea().size();
  const double overhang = params.size.value_or(lengthAlong(params.axis, node.size())) -
                          params.viewableArea.value_or(lengthAlong(params.axis, screen));
  return std::min(start, params.min.value_or(start - overhang) + params.addToMin);
}

}  // namespace

Scrollable& makeScrollable(Node& node, ScrollParams params) {
  return node.attach<Scrollable>(node, std::move(params));
}

// The initialisers read params_, as params has been moved from, so params_ must stay declared
// before start_, end_ and arrows_, and start_ before end_ and target_.
Scrollable::Scrollable(Node& node, ScrollParams params)
    : node_(node),
      drag_(draggable(node)),
      params_(std::move(params)),
      start_(startOf(node, params_)),
      end_(endOf(node, params_, start_)),
      target_(start_),
      arrows_{{{params_.topArrow, 1}, {params_.botArrow, -1}}} {
  position() = start_;
  drag_.touchBegan = {life_, [this](Point finger) { touchBegan(finger); }};
  drag_.touchMoved = {life_, [this](Point finger) { touchMoved(finger); }};
  drag_.touchEnd = {life_, [this](const DragEnd& end) { touchEnd(end.at); }};
  node.touch.set(life_, [this](const TouchEvent& event) {
    touch(event);
    return false;
  });
  // Only touches are paused; the wheel handler set next is not.
  if (params_.skipListener) node.touch.pause();
  node.wheel.set(life_, [this](const WheelEvent& event) { return turnWheel(event); });

  for (Arrow& arrow : arrows_) {
    if (arrow.node) listenTo(arrow);
  }
}

void Scrollable::goTo(const GoToParams& params) {
  const double target = target_ = targetOf(params);
  // A glide still running in this slot would go on moving the node away from the new target, even
  // after an instant jump.
  cancelTrans(node_, Slot::move);
  if (params.instant) {
    position() = target;
  } else {
    // The distance, from 0 to 1000, is matched to a time from 700 to 1200 ms.
    TweenParams glide{.dur = twoDistMatch(findDistance(position(), target), 0, longestGlideDistance,
                                          shortestGlide, longestGlide),
                      .del = params.del,
                      .ease = Ease::outExpo,
                      .slot = Slot::move};
    along(params_.axis, glide) = target;
    moveXY(node_, glide);
  }
  // The exact comparison works because a target at a limit is start_ or end_ itself. If all the
  // content fits, the two are equal and both arrows hide.
  if (params_.topArrow) params_.topArrow->visible = target != start_;
  if (params_.botArrow) params_.botArrow->visible = target != end_;
}

double Scrollable::targetOf(const GoToParams& params) const {
  if (const auto* end = std::get_if<ScrollEnd>(&params.pos)) {
    return *end == ScrollEnd::start ? start_ : end_;
  }
  const double pos = std::get<double>(params.pos);
  // A place further into the content needs a lower coordinate: with start_ at 100, place 300 means
  // -200.
  return inRange(params.absolutePos ? pos : start_ - pos, end_, start_);
}

/// The one whose item would lie nearest to the start of the window; of two, the earlier.
double Scrollable::bookmarkFor(double target) const {
  // There must be at least one bookmark, which both callers check. With start_ at 0, a target of
  // -350 and bookmarks 0, 300 and 600, the sums are -350, -50 and 250, so 300 is chosen.
  return std::ranges::min(bookmarks, {},
                          [&](double bookmark) { return findDistance(bookmark + target, start_); });
}

void Scrollable::takeFocus(const TouchEvent& event) {
  // The start is set to the finger's present position, so that the way it went on the other node
  // does not count as part of this drag.
  touch({.id = event.id,
         .position = event.position,
         .start = event.position,
         .time = event.time,
         .target = &node_});
  node_.takeFocus(event.id);
}

void Scrollable::touch(const TouchEvent& event) {
  onTouchDragSimple(node_, event,
                    {.axis = params_.axis,
                     .xMin = end_,
                     .xMax = start_,
                     .yMin = end_,
                     .yMax = start_,
                     .skipStageFocus = params_.skipStageFocus});
}

void Scrollable::touchBegan(Point finger) {
  params_.onPageTouchBeganCustom(finger);
  recordedMove_ = 0;
  touchStartPoint_ = position();
  // A finger on the content ends a held arrow, which would otherwise go on stepping the node each
  // frame.
  stopArrows();
}

void Scrollable::touchMoved(Point finger) {
  params_.onPageTouchMovedCustom(finger);
  const double step = along(params_.axis, drag_.dragMove);
  recordedMove_ = step == recordedMove_ ? 0 : step;
}

// Glides on by the last recorded move times scrollSpeed: a move of 8 at speed 20 adds 160. A drag
// that leaves the node less than 20 from where it began adds nothing. After an arrow there is no
// start point, so this check does not apply.
void Scrollable::touchEnd(std::optional<Point> finger) {
  params_.onPageTouchEndCustom(finger);
  const bool barelyMoved =
      touchStartPoint_ && findDistance(*touchStartPoint_, position()) < shortestFling;
  const double target = position() + (barelyMoved ? 0 : recordedMove_ * params_.scrollSpeed);
  touchStartPoint_.reset();

  // A bookmark is a place in the content, while the plain target is the node's own coordinate,
  // hence absolutePos only below.
  if (stopAtBookmarks && !bookmarks.empty()) return goTo({.pos = bookmarkFor(target)});
  goTo({.pos = target, .absolutePos = true});
}

bool Scrollable::turnWheel(const WheelEvent& event) {
  if (drag_.isFocus()) return true;  // The finger has it.
  params_.onWheelCustom(event.position);
  stopArrows();

  // Turned again while it glides, it goes on from where the last turn was taking it.
  const double from = transActive(node_, Slot::move) ? target_ : position();
  if (stopAtBookmarks && !bookmarks.empty()) {
    const auto last = static_cast<long>(bookmarks.size()) - 1;
    // bookmarkFor returns one of the listed values unchanged, so the search finds it. A positive
    // turn goes back: from index 4, one notch leads to 3. Less than half a notch rounds to 0 and
    // settles on the nearest bookmark.
    const long nearest = std::ranges::find(bookmarks, bookmarkFor(from)) - bookmarks.begin();
    goTo({.pos = bookmarks.at(std::clamp(nearest - std::lround(event.notches), 0L, last))});
  } else {
    goTo({.pos = from + event.notches * wheelStep, .absolutePos = true});
  }
  return true;
}

void Scrollable::listenTo(Arrow& arrow) {
  arrow.node->hitTestable = true;
  // The handlers keep a reference to the arrow, which holds because arrows_ is a fixed array
  // inside this object.
  arrow.node->touch.set(
      life_, [this, &arrow](const TouchEvent& event) { return touchArrow(arrow, event); });
  if (params_.skipListener) arrow.node->touch.pause();
  arrow.node->tap.set(life_, [this, &arrow](const TapEvent& event) {
    if (arrow.node->visible) params_.onArrowTapCustom(event);
    return true;
  });
}

bool Scrollable::touchArrow(Arrow& arrow, const TouchEvent& event) {
  // The release counts also for an arrow that has hidden itself at the end of the range.
  if (event.released() && arrow.finger == event.id) {
    stopArrows();
    // Lets the list run on a little after the release: 10 * 20 = 200 at the standard speed. The
    // start point was cleared when the arrow was pressed, so touchEnd does not take this for a
    // short drag.
    recordedMove_ = arrowReleaseMove * arrow.dir;
    touchEnd(std::nullopt);
    return true;
  }
  if (!arrow.node->visible) return false;
  if (event.phase == TouchPhase::began) pressArrow(arrow, event);
  return true;
}

void Scrollable::pressArrow(Arrow& arrow, const TouchEvent& event) {
  params_.onArrowTouchBeganCustom(event);
  stopArrows();
  arrow.finger = event.id;
  if (!params_.skipStageFocus) {
    node_.releaseFocus();
    arrow.node->takeFocus(event.id);
  }
  // Ends a drag that is under way: its finger is dropped, and touchEnd clears the start point. The
  // glide this starts is cancelled by the first instant step below.
  drag_.finger.reset();
  touchEnd(std::nullopt);

  // Moves 20 units a frame until goTo hides the arrow at the limit. The finger stays recorded, so
  // its release is still handled.
  arrow.node->enterFrame.set(life_, [this, &arrow] {
    goTo({.pos = position() + arrowStep * arrow.dir, .absolutePos = true, .instant = true});
    if (!arrow.node->visible) arrow.node->enterFrame.clear();
  });
}

void Scrollable::stopArrows() {
  for (Arrow& arrow : arrows_) {
    // Takes the finger out and skips arrows that are not held, so focus is given up only by one
    // that had it.
    if (!std::exchange(arrow.finger, std::nullopt)) continue;
    arrow.node->enterFrame.clear();
    if (!params_.skipStageFocus) arrow.node->releaseFocus();
  }
}

}  // namespace jumblix

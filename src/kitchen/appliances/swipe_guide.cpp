/*
 * Draws a dashed bar along a swipe, and runs a timed demonstration in which a hand draws one.
 * startHand fades the hand in after a delay, the end of that fade calls swingHand, and a timer
 * there calls stopHand. The steps hang on demo_, which stopHand renews.
 */
#include "kitchen/appliances/swipe_guide.hpp"

#include "foundation/tweens/tweens.hpp"
#include "platform/display/image.hpp"
#include "platform/display/shapes.hpp"
#include "platform/time/timers.hpp"
#include "shell/help_hand.hpp"

namespace jumblix::kitchen {
namespace {

constexpr double lineThickness = 8;
constexpr double dashLength = 25;

constexpr Swipe shownSwipe{{0, -800}, {-600, 100}};
constexpr Millis handDelay = 2000ms;
constexpr Millis handFadeTime = 100ms;
constexpr Millis handSwingTime = 450ms;
constexpr Millis handStayTime = 200ms;

}  // namespace

SwipeGuide::SwipeGuide(Group& board, Callback<> onSwing)
    : board_(board), onSwing_(std::move(onSwing)), hand_(getHandGraphic(board)) {
  hand_->myName = "swipeHand";
  hand_->alpha = 0;
}

void SwipeGuide::drawSwipeLine(const Swipe& swipe) {
  removeLine();
  const Point way = swipe.end - swipe.start;
  // The old line is already gone here, so a swipe without length leaves the board without one.
  if (way == Point{}) return;

  auto& bar = board_->add<Rectangle>(swipe.start, Size{way.length(), lineThickness});
  bar.myName = "swipeLine";
  bar.setAnchor(0, 0);
  // A swipe from (0, 0) to (0, 100) gives a bar 100 long, turned by 90 degrees, with 100 / 25 = 4
  // columns.
  bar.rotation = toDegrees(std::atan2(way.y, way.x));
  bar.effect = Checkerboard{.columns = way.length() / dashLength};
  line_ = bar;
}

void SwipeGuide::startHand() {
  hand_->toFront();
  hand_->setPosition(shownSwipe.start);
  gradualAlpha(*hand_, {.alpha = 1, .dur = handFadeTime, .del = handDelay, .func = {demo_, [this] {
                                                                                      swingHand();
                                                                                    }}});
}

void SwipeGuide::swingHand() {
  onSwing_();
  hand_->toFront();
  moveXY(
      *hand_,
      {.x = shownSwipe.end.x, .y = shownSwipe.end.y, .dur = handSwingTime, .ease = Ease::outQuad});
  hand_->enterFrame.set(demo_, [this] { drawSwipeLine({shownSwipe.start, hand_->position()}); });
  // Counted from the start of the swing: 450 ms of movement and 200 ms of rest, 650 ms in all.
  hand_->platform().timers.after(handSwingTime + handStayTime, demo_, [this] { stopHand(); });
}

void SwipeGuide::stopHand() {
  demo_.renew();
  // Tweens go first, since a fade still under way could write alpha again after it is set to 0.
  cancelAllTrans(*hand_);
  hand_->alpha = 0;
  removeLine();
}

}  // namespace jumblix::kitchen

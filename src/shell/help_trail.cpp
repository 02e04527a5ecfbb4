/*
 * Lays marks along a swipe while the finger moves, by comparing its distance from the origin with
 * the number of marks laid so far. Faded marks stay as children until stop, because that number
 * also sets the next place.
 */
#include "shell/help_trail.hpp"

#include "platform/display/image.hpp"
#include "platform/time/tweens.hpp"

namespace jumblix {
namespace {

constexpr Size markSize{23, 55};
constexpr double markPitch = markSize.height + 20;
constexpr double liftOfLevelMarks = 10;

}  // namespace

void HelpTrail::start(Node& finger, Point end) {
  stop();
  enterFrame.set(finger, [this, &finger, end] {
    // A mark is laid once the finger is a whole pitch past the one before it.
    while (finger.position().length() >= std::max(numChildren(), 1) * markPitch) layMark(end);
  });
}

void HelpTrail::stop() {
  enterFrame.clear();
  removeChildren();
}

void HelpTrail::layMark(Point end) {
  // end must not be {0, 0}, which has no direction. For {300, 400} the third mark lies 2 * 75 =
  // 150 along it, at {90, 120}.
  const Point place = end / end.length() * (numChildren() * markPitch);
  auto& mark = add<Image>("zImages/help_swipe.png", markSize);
  mark.setPosition(place);
  if (end.y == 0) {
    mark.rotation = 90;
    mark.y -= liftOfLevelMarks;
  } else if (end.x == 0) {
    mark.anchorY = 0;
  } else {
    mark.rotation = toDegrees(std::atan2(-end.x, end.y));
  }
  platform().tweens.to(mark, {.alpha = 0}, {.time = 200ms, .delay = 230ms});
}

}  // namespace jumblix

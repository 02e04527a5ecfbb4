/*
 * Holds an unseen marker whose position, added to the group's own, is the point a camera looks at.
 */
#include "sports/scenery/follow_focus.hpp"

#include "foundation/tweens/tweens.hpp"
#include "platform/display/shapes.hpp"

namespace jumblix::sports {

FollowFocus::FollowFocus(Birth birth)
    : Group(birth, "followFocus"), marker_(add<Rectangle>(Point{}, Size{20, 30})) {
  alpha = 0;
}

void FollowFocus::moveInside(const FocusMove& move) {
  if (!move.x && !move.y) return;

  if (move.dur) {
    moveXY(*marker_,
           {.x = move.x, .y = move.y, .dur = move.dur, .ease = move.ease, .slot = Slot::move});
  } else {
    // A glide still running in this slot would go on to overwrite the position set below.
    cancelTrans(*marker_, Slot::move);
    marker_->setPosition({move.x.value_or(marker_->x), move.y.value_or(marker_->y)});
  }
}

}  // namespace jumblix::sports

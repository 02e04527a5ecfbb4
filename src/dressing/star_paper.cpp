/*
 * Shows the star tally on a paper whose shadow, text and hand are children of one group, so moving
 * the group moves them all. inPlace is the base state: it refreshes the tally, stops running
 * tweens and resets the pose. slideIn starts from that state and chains its steps through tween
 * callbacks, while fly sends the group off the top of the screen.
 */
#include "dressing/star_paper.hpp"

#include <fmt/core.h>

#include "characters/character_data.hpp"
#include "dressing/room_context.hpp"
#include "foundation/maths/numbers.hpp"
#include "foundation/tweens/tweens.hpp"
#include "platform/display/text.hpp"

namespace jumblix::dressing {
namespace {

constexpr Size paperSize{284, 342};
constexpr Color tallyColor{0.793, 0.734, 0.683};

/// On a wide screen it keeps more distance from the menu.
Point restPlace(const ScreenDims& screen) {
  // The extra distance grows evenly with the left edge: at 0 it is 0, and at -300 it is 75, which
  // puts the paper 535 from the right edge.
  return {screen.rightEdge - 460 - twoDistMatch(std::abs(screen.leftEdge), 0, 600, 0, 150), 470};
}

}  // namespace

// handRestX_ is in the group's coordinates: with the group at rest_ and at scale 1, it falls on
// the right edge of the screen. It is computed from rest_, which must therefore be declared first.
StarPaper::StarPaper(RoomContext& room)
    : room_(room),
      rest_(restPlace(room.services.screen)),
      handRestX_(room.services.screen.rightEdge - rest_.x),
      group_(room.group->addGroup("starPaper")) {
  shadow_ = group_->add<Image>("dressing/paper_shadow.png", Size{237, 314});
  shadow_->setScale(1.42);
  shadow_->setPosition({76, 70});
  group_->add<Image>("dressing/paper.png", paperSize);
  tally_ = group_->add<Text>(TextParams{.position = {13, 58},
                                        .font = room.services.fontsStyle1.medium,
                                        .fontSize = 58,
                                        .color = tallyColor});
  tally_->rotation = -5;
  hand_ = group_->add<Image>("dressing/hand.png", Size{469, 69});
  hand_->anchorX = 0.1;
  inPlace();
}

void StarPaper::inPlace() {
  const StarTotal stars = room_.characterData.getTotalNumStars(currentCharID(room_.gameData));
  tally_->setText(fmt::format("{}/{}", stars.won, stars.possible));

  // The tweens go first, because one that is still running from slideIn or fly would overwrite the
  // values set below.
  cancelAllTrans(*group_);
  cancelAllTrans(*shadow_);
  cancelAllTrans(*hand_);
  shadow_->alpha = 1;
  group_->rotation = 0;
  group_->setPosition(rest_);
  group_->setScale(1);
  hand_->x = handRestX_;
}

// The paper starts 300 to the right and at 1.3 times its size, as if held in front of the wall.
// The hand's alpha is set here because fly leaves it at 0 and inPlace does not touch it.
void StarPaper::slideIn() {
  inPlace();
  group_->setScale(1.3);
  group_->x += 300;
  hand_->alpha = 1;
  hand_->x = 0;
  room_.sounds.play("paper_slide_in");
  moveXY(*group_, {.x = rest_.x, .dur = 200ms, .ease = Ease::outQuad, .func = {life_, [this] {
                                                                                 slapOnWall();
                                                                               }}});
}

// The shrinking to full contact comes first, and its end triggers the slap. The hand then stays
// for 150 ms before it draws back to the right.
void StarPaper::slapOnWall() {
  const auto letGo = [this] {
    room_.sounds.play("wall_slap");
    moveXY(*hand_, {.x = handRestX_, .dur = 200ms, .del = 150ms, .ease = Ease::inQuad});
  };
  scaleObj(*group_, {.sc = 1, .dur = 80ms, .ease = Ease::outQuad, .func = {life_, letGo}});
}

void StarPaper::fly() {
  // A whole paper height above the top edge: with the edge at 0 the group goes to -342.
  const double aboveScreen = room_.services.screen.topEdge - paperSize.height;
  moveXY(*group_, {.y = aboveScreen, .dur = 300ms, .ease = Ease::inQuad});
  rotateObj(*group_, {.rot = 100, .dur = 300ms, .ease = Ease::inQuad});
  scaleObj(*group_, {.ySc = 0.3, .dur = 200ms, .ease = Ease::inQuad});
  gradualAlpha(*shadow_, {.alpha = 0, .dur = 70ms});
  // The hand is a child of the group and would otherwise fly off with the paper.
  cancelAllTrans(*hand_);
  hand_->alpha = 0;
  room_.sounds.play("paper_fly");
}

}  // namespace jumblix::dressing

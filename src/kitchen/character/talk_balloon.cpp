/*
 * Shows one icon at a time in a balloon that drifts beside the head. The state goes from hidden to
 * shown to hiding and back, and only the end of the fade closes the circle and tells onHidden. A
 * balloon is closed by its own timer or earlier by a caller, and both ways go through hide.
 */
#include "kitchen/character/talk_balloon.hpp"

#include "foundation/display/order.hpp"
#include "foundation/tweens/loops.hpp"
#include "foundation/tweens/tweens.hpp"
#include "kitchen/kitchen_art.hpp"
#include "platform/core/random.hpp"
#include "platform/time/timers.hpp"

namespace jumblix::kitchen {
namespace {

constexpr Point fromMouth{-280, -100};
constexpr double hiddenScale = 0.4;
constexpr double floatReach = 7;
constexpr Millis showTime = 350ms;
constexpr Millis hideTime = 150ms;

}  // namespace

struct TalkBalloon::Icon {
  std::string_view frame;
  Point position;
  double scale = 1;
};

// The group belongs to the main group and not to the character's, so charHome is added to the
// mouth's offset. It starts small and transparent, the same look in which hide leaves it.
TalkBalloon::TalkBalloon(const RoomContext& room, CharHolder& character)
    : room_(room),
      character_(character),
      group_(room.mainGroup.addGroup("talkBalloon")),
      home_(charHome + character.mouth() + fromMouth) {
  // Puts the group's origin at the balloon's right edge, four fifths down, so that it grows and
  // shrinks from the side of the mouth.
  room.art.applianceSheet.createSingleObj(*group_, "talk_balloon").setAnchor(1, 0.8);
  group_->setPosition(home_);
  group_->setScale(hiddenScale);
  group_->alpha = 0;
}

void TalkBalloon::showHintFor(const FoodKind& food) {
  // In the order of CookingHint.
  constexpr std::array<Icon, 4> hints{{{"pan", {-290, -90}},
                                       {"oven", {-293, -105}},
                                       {"microwave", {-292, -105}},
                                       {"pot", {-290, -120}}}};
  // Has to come before the pick, which needs at least one hint to choose from.
  if (food.balloon.empty()) return;
  // The hint's value is the index, so a further CookingHint needs its own row above, or at()
  // throws.
  show(hints.at(static_cast<std::size_t>(room_.services.random.pick(food.balloon))), 2000ms);
}

void TalkBalloon::showBike() {
  if (show({"bike", {-290, -120}, 0.95}, 3000ms)) character_.lookAt(towardsBalloon, 2000ms);
}

bool TalkBalloon::show(const Icon& icon, Millis time) {
  // A balloon that is still fading counts as not hidden, so a request made then is dropped and not
  // queued.
  if (!isHidden() || room_.state.inZoomMode()) return false;
  state_ = State::shown;

  Group& group = *group_;
  icon_.remove();
  icon_ = room_.art.applianceSheet.createSingleObj(group, icon.frame);
  icon_->setPosition(icon.position);
  icon_->scaleBy(icon.scale, icon.scale);
  reorderGroup(group, room_.mainGroup, {.type = Order::aft, .objReference = &character_.group()});

  gradualAlpha(group, {.alpha = 1, .dur = showTime, .ease = Ease::outQuad});
  scaleObj(group, {.sc = 1, .dur = showTime, .ease = Ease::outQuad});
  // The unequal durations keep x and y out of step, so the balloon wanders instead of swinging
  // along one line.
  moveXLoop(group, {.value1 = home_.x - floatReach, .value2 = home_.x + floatReach, .dur = 700ms});
  moveYLoop(group, {.value1 = home_.y - floatReach, .value2 = home_.y + floatReach, .dur = 800ms});
  hideTimer_ = room_.services.timers.after(time, life_, [this] { hide(); });
  return true;
}

void TalkBalloon::hide(Millis delay) {
  // Makes repeated calls harmless and lets onHidden run once for each showing.
  if (state_ != State::shown) return;
  state_ = State::hiding;
  hideTimer_.cancel();

  const auto finish = [this] {
    // Set before the callback, so that a listener already finds the balloon hidden.
    state_ = State::hidden;
    onHidden();
  };
  Group& group = *group_;
  moveXY(group, {.x = home_.x, .dur = hideTime, .del = delay});
  moveXY(group, {.y = home_.y, .dur = hideTime, .del = delay});
  scaleObj(group, {.sc = hiddenScale, .dur = hideTime, .del = delay, .ease = Ease::outQuad});
  // The four tweens share delay and duration, so finish can hang on one of them. With a delay of
  // 300 ms, as a trick uses, the balloon is hidden after 450 ms.
  gradualAlpha(
      group,
      {.alpha = 0, .dur = hideTime, .del = delay, .ease = Ease::outQuad, .func = {life_, finish}});
}

}  // namespace jumblix::kitchen

/*
 * Takes a garment through its states: from hanging to picked, then either falling back to the
 * hanger or flying to the character to be worn. Touches come in through one handler, which follows
 * a single finger and hands its moves to the pull or the carry, depending on the state. The same
 * picture node serves throughout and changes parents between the hanger and the room. Tween
 * callbacks end the fall and the flight; after a landing the state stays movingOnChar until wear
 * or returnToHanger is called.
 */
#include "dressing/cloth_piece.hpp"

#include <fmt/core.h>

#include "characters/dressing_data.hpp"
#include "dressing/locker.hpp"
#include "dressing/room_character.hpp"
#include "dressing/room_context.hpp"
#include "foundation/maths/numbers.hpp"
#include "foundation/tweens/tweens.hpp"
#include "platform/time/clock.hpp"

namespace jumblix::dressing {
namespace {

constexpr double unhookPull = 150;
constexpr double swingAtUnhook = -30;
/// A drag that goes this far up or down before it has gone as far sideways scrolls the list.
constexpr double scrollThreshold = 50;
constexpr double stretchPerUnit = 1.0 / 500;
constexpr double maxStretch = 1.125;

constexpr Millis lookReactionDelay = 150ms;
constexpr double fallBelowScreen = 350;
constexpr Millis wholeFallTime = 1000ms;
constexpr double swingOnReturn = 10;

}  // namespace

// The initialisers lean on the order of the members: area must be set before the hanger asks for
// its slot, and the picture must exist before its scale is read.
ClothPiece::ClothPiece(RoomContext& room, Locker& locker, RoomCharacter& character,
                       const ClosetItem& item, Reaction feeling,
                       Callback<void(ClothPiece&)> onArrival)
    : id(item.clothId),
      area(item.area),
      reaction(feeling),
      room_(room),
      locker_(locker),
      character_(character),
      onArrival_(std::move(onArrival)),
      hanger_(locker.addSlot(slotHeight(area)), room.sheet, item),
      picture_(room.dressingData.getGraphic(*room.group, item.picture, {.skipPos = true})),
      initScale_(picture_->xScale),
      touchTime_(longAgo) {
  picture_->myName = fmt::format("{} {}", areaWord(area), id);
  picture_->touch.set(life_, [this](const TouchEvent& event) { return onClothTouch(event); });
  hanger_.hang(*picture_);
}

// The picture is hidden but not moved; hanging it up again makes it visible.
void ClothPiece::wear() {
  state_ = State::worn;
  picture_->visible = false;
}

void ClothPiece::returnToHanger() {
  state_ = State::hanging;
  hanger_.hang(*picture_);
  // Turned at once to 10 degrees and then released, so that the hanger still swings when the
  // garment is back.
  hanger_.turnTo(swingOnReturn);
  hanger_.swingBack();
}

bool ClothPiece::onClothTouch(const TouchEvent& event) {
  const bool held = grip_ && grip_->finger == event.id;
  // Whatever has happened in the room meanwhile, nothing may stay hanging in the air.
  if (held && event.released()) {
    release();
    return true;
  }
  if (!room_.roomActive || !room_.charInPlace()) return false;
  // A garment that falls, flies or is worn cannot be grabbed.
  if (state_ != State::hanging && state_ != State::picked) return false;

  if (event.phase == TouchPhase::began && !grip_) grab(event);
  // A second finger is accepted but does nothing: grip_ is already taken, and held is false for
  // it.
  if (event.phase != TouchPhase::moved || !held) return true;
  if (state_ == State::hanging) return pull(event);
  carry(event.position);
  return true;
}

void ClothPiece::grab(const TouchEvent& event) {
  picture_->takeFocus(event.id);
  // With the finger at x 500 and the garment's middle at 480 the offset is 20, and carry puts the
  // garment back at 480: it does not jump to the finger.
  grip_ = Grip{event.id, event.position - picture_->localToContent()};
  if (!character_.canReact()) return;
  character_.follow(*picture_);
  touchTime_ = room_.services.clock.now();
}

bool ClothPiece::pull(const TouchEvent& event) {
  // Measured from its place in the hanger, which taken as a point on the screen lies near the top
  // left corner: so it stretches when it is pulled down or to the right.
  const Point origin = picture_->position();
  const double stretch =
      findDistanceXY(origin, event.position) - findDistanceXY(origin, event.start);
  // Being 50 units farther from the origin than at the start adds 0.1 to the scale. From a scale
  // of 1, the limit of 1.125 is reached at 62.5 units.
  picture_->yScale =
      inRange(initScale_ + stretch * stretchPerUnit, initScale_, maxStretch * initScale_);

  const Point way = event.position - event.start;
  // 75 to the right gives -30 * 75 / 150 = -15 degrees; the full 30 are reached just where the
  // garment comes off.
  hanger_.turnTo(swingAtUnhook * way.x / unhookPull);

  // 30 sideways and 60 down goes to the list, while 60 sideways and 60 down stays with the
  // garment. The grip is given up before the list takes over the same finger.
  if (std::abs(way.x) < scrollThreshold && std::abs(way.y) > scrollThreshold) {
    letGo();
    springBack();
    locker_.takeFocus(event);
    return false;
  }
  if (std::abs(way.x) > unhookPull) unhook(event.position);
  return true;
}

void ClothPiece::unhook(Point finger) {
  springBack();
  room_.sounds.play("clothes_take");
  room_.sounds.play("hanger_pull");
  state_ = State::picked;
  room_.group->insert(*picture_);
  // The grip's offset counts from the middle, whereas on the hanger the garment is anchored at its
  // top. The anchor has to change before the offset is used.
  picture_->anchorY = 0.5;
  picture_->setPosition(finger - grip_->offset);
}

void ClothPiece::carry(Point finger) {
  picture_->setPosition(finger - grip_->offset);
  if (grip_->reactedOnLook || !character_.canReact()) return;
  if (room_.services.clock.now() - touchTime_ <= lookReactionDelay) return;

  // Set before the draw, so that each hold gets a single chance of one in three and not a new one
  // with every move.
  grip_->reactedOnLook = true;
  if (room_.services.random.oneIn(3)) character_.remarkOn(*picture_, reaction);
}

void ClothPiece::release() {
  // The grip ends first, so no way out of here leaves the garment bound to the finger.
  letGo();
  if (state_ == State::hanging) return springBack();

  const bool dressable = room_.roomActive && room_.charInPlace();
  if (dressable && character_.isInDropZone(picture_->position())) return flyOntoCharacter();
  if (character_.canReact()) character_.follow(*picture_, 1200ms);
  dropCloth();
}

void ClothPiece::letGo() {
  picture_->releaseFocus();
  grip_.reset();
}

void ClothPiece::springBack() {
  hanger_.swingBack();
  scaleObj(*picture_, {.sc = initScale_, .dur = 250ms, .ease = Ease::outBack});
}

void ClothPiece::flyOntoCharacter() {
  state_ = State::movingOnChar;
  const Point target = character_.landingPlace(area);
  // Asked again on landing, because the character may have been sent away during the 140 ms of
  // flight.
  const auto arrive = [this] { room_.charInPlace() ? onArrival_(*this) : dropCloth(); };
  moveXY(
      *picture_,
      {.x = target.x, .y = target.y, .dur = 140ms, .ease = Ease::outQuad, .func = {life_, arrive}});
  room_.sounds.playClothesOn();
}

void ClothPiece::dropCloth() {
  state_ = State::falling;
  const double targetY = room_.services.screen.screenH + fallBelowScreen;
  moveXY(*picture_, {.y = targetY,
                     .dur = wholeFallTime * findDistance(picture_->y, targetY) / targetY,
                     .ease = Ease::inQuad,
                     .func = {life_, [this] { returnToHanger(); }}});
}

}  // namespace jumblix::dressing

/*
 * Plays a door's picture sequences and turns touches into requests to open or shut it. The touches
 * don't move the door themselves: onSwipe() and onTap() call wantsOpen or wantsShut, and it is for
 * the owner to answer with open() or close(). Every movement goes through move(), which queues the
 * sequences; the sprite's ended event then plays the next one until none is left, and comeToRest()
 * settles the state.
 */
#include "kitchen/appliances/common/door.hpp"

#include "foundation/sounds/sound_table.hpp"
#include "kitchen/appliances/common/pictures.hpp"

namespace jumblix::kitchen {
namespace {

constexpr double swipeDist = 100;

bool opens(DoorState state) {
  return state == DoorState::openingAjar || state == DoorState::opening;
}

}  // namespace

Door::Door(DoorParams params)
    : params_(std::move(params)),
      sprite_(params_.sprite),
      zone_(addUnseenBox(*sprite_->parent(), params_.shutZone, "doorZone")) {
  zone_->hitTestable = true;
  zone_->touch.set(life_, [this](const TouchEvent& event) { return onSwipe(event); });
  zone_->tap.set(life_, [this](const TapEvent&) { return onTap(); });
  sprite_->spriteListener.set(life_, [this](const SpriteEvent& event) {
    if (event.phase != SpriteEvent::Phase::ended) return;
    sequencesLeft_.empty() ? comeToRest() : playNext(1);
  });
}

bool Door::moves() const {
  return state_ != DoorState::shut && state_ != DoorState::ajar && state_ != DoorState::open;
}

void Door::openAjar() {
  leavePending_ = false;
  if (state_ == DoorState::shut) move(DoorState::openingAjar, {doorSequence::openPreview});
}

void Door::closeAjar() {
  // While it is still opening ajar, the wish is only noted; comeToRest() calls this again once the
  // state is ajar.
  leavePending_ = state_ == DoorState::openingAjar;
  if (state_ == DoorState::ajar) move(DoorState::closingAjar, {doorSequence::closePreview});
}

void Door::open(std::deque<std::string> sequences, int firstPicture) {
  move(DoorState::opening, std::move(sequences), firstPicture);
}

void Door::close(std::deque<std::string> sequences) {
  setZone(params_.shutZone);
  move(DoorState::closing, std::move(sequences));
}

void Door::move(DoorState state, std::deque<std::string> sequences, int firstPicture) {
  state_ = state;
  // Both flags are cleared here, so setCloseWhenOpen() has an effect only when called after
  // open().
  leavePending_ = closeWhenOpen_ = false;
  sequencesLeft_ = std::move(sequences);
  playNext(firstPicture);

  const std::string_view sound = opens(state) ? "door_open" : "door_close";
  if (!params_.sounds.isSoundPlaying(sound)) params_.sounds.playSound(sound);
}

void Door::playNext(int firstPicture) {
  // The queue must not be empty here, so move() needs at least one sequence.
  sprite_->setSequence(sequencesLeft_.front());
  sequencesLeft_.pop_front();
  sprite_->setFrame(firstPicture);
  sprite_->play();
}

void Door::comeToRest() {
  isOpen_ = opens(state_);
  if (isOpen_) {
    state_ = state_ == DoorState::opening ? DoorState::open : DoorState::ajar;
  } else {
    state_ = DoorState::shut;
  }
  setZone(isOpen_ ? params_.openZone : params_.shutZone);
  // A noted leave goes first: the door turns back at once, without onRest.
  if (leavePending_) return closeAjar();
  closeWhenOpen_ ? params_.wantsShut() : params_.onRest();
}

void Door::setZone(const Rect& area) {
  zone_->setPosition(area.centre());
  zone_->setSize(area.size());
}

bool Door::onSwipe(const TouchEvent& event) {
  // Focus is given up before takesTouches() is asked, so a release lets go even while touches are
  // refused.
  if (event.released()) zone_->releaseFocus(event.id);
  if (!params_.takesTouches()) return false;
  if (event.phase == TouchPhase::began) zone_->takeFocus(event.id);

  // Only the way along opensTowards counts: with {-1, 0}, a finger that goes 120 to the left gives
  // 120 and asks to open, 120 to the right gives -120 and asks to shut.
  const double travel = dot(event.position - event.start, params_.opensTowards);
  if (zone_->hasFocus(event.id) && std::abs(travel) > swipeDist) {
    zone_->releaseFocus(event.id);  // One touch acts once.
    travel > 0 ? params_.wantsOpen() : params_.wantsShut();
  }
  return true;
}

bool Door::onTap() {
  if (!params_.takesTouches()) return false;
  isOpen_ ? params_.wantsShut() : params_.wantsOpen();
  return true;
}

}  // namespace jumblix::kitchen

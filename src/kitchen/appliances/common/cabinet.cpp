/*
 * Ties cooking to the door: a door that comes to rest shut during use calls `run`, and the foods
 * go back only once it stands open. At the end of a zoom the hand-back is stored, and each rest of
 * the door tries it again until it succeeds. The derived class must have added the walls and the
 * door before the first zoom.
 */
#include "kitchen/appliances/common/cabinet.hpp"

#include "kitchen/appliances/common/pictures.hpp"
#include "kitchen/foods/cooking.hpp"

namespace jumblix::kitchen {
namespace {

constexpr double wallFriction = 5;

}  // namespace

Cabinet::Cabinet(const ApplianceParams& params, const CabinetParams& cabinet)
    : BasicAppliance(params, cabinet.soundsDir, cabinet.sounds),
      maximumFood_(cabinet.maximumFood),
      parts_(group().addGroup()),
      baseGroup_(parts_->addGroup()) {
  parts_->setPosition(cabinet.offset);
  sounds_.loadSounds(soundsDir_,
                     {{"door_open", "door_open.mp3"}, {"door_close", "door_close.mp3"}});
}

void Cabinet::addWalls(const CabinetWalls& walls, SoundFamily& bottomKnocks,
                       SoundFamily& otherKnocks) {
  for (const Rect* area : {&walls.left, &walls.right, &walls.bottom, &walls.top}) {
    Node& wall = addUnseenBox(*baseGroup_, *area, "wall");
    addBody(wall, {{.friction = wallFriction}});
    addKnocks(wall, area == &walls.bottom ? bottomKnocks : otherKnocks);
  }
  // The area lies between the inner faces: with a left wall that ends at x = -200 and a right one
  // that starts at 200, foods are kept from -200 to 200.
  foodArea_ = {walls.left.right, walls.top.bottom, walls.right.left, walls.bottom.top};
}

void Cabinet::addDoor(Sprite& sprite, const Rect& shutZone, const Rect& openZone,
                      Point opensTowards) {
  door_.emplace(DoorParams{.sprite = sprite,
                           .sounds = sounds_,
                           .shutZone = shutZone,
                           .openZone = openZone,
                           .opensTowards = opensTowards,
                           .takesTouches = {life_, [this] { return takesTouches(); }},
                           .wantsOpen = {life_, [this] { openDoor(); }},
                           .wantsShut = {life_, [this] { closeDoor(); }},
                           .onRest = {life_, [this] { onDoorRest(); }}});
}

void Cabinet::dragWhenZoomed() {
  if (inUse()) openDoor();
}

void Cabinet::take(Food& food, bool droppedWhileZoomed) {
  inside_.push_back(food.ptr());
  // The new food is already at the back of the list, so the one pushed out is the one that has
  // been inside longest.
  pushOutOldest(inside_, maximumFood_);
  takeIn(food, *baseGroup_, foodArea_, droppedWhileZoomed);
}

void Cabinet::startCooking() {
  for (const FoodPtr& food : inside_) onStartCook(*food);
}

void Cabinet::stopCooking() {
  for (const FoodPtr& food : inside_) onStopCook(*food);
}

void Cabinet::onDoorRest() {
  // A waiting hand-back comes before all else. Once the zoom is over, `reset` shuts the door, and
  // the test of `inUse` keeps that from starting the cabinet.
  if (pendingHandBack_) return handBackOrOpen();
  if (inUse() && !door_->isOpen()) run();
}

void Cabinet::finish(const HandlePlacedFoods& handlePlacedFoods) {
  pendingHandBack_ = handlePlacedFoods;
  door_->setCloseWhenOpen(false);
  stopCooking();
  for (const FoodPtr& food : inside_) food->letGo();
  handBackOrOpen();
}

void Cabinet::handBackOrOpen() {
  // If the door was just closing and could not turn back, it comes to rest shut, `onDoorRest`
  // leads here again, and it is opened then.
  if (door_->state() != DoorState::open) return openDoor();
  setBodiesActive(false);
  // The callback is taken out before it is called, so a later rest of the door cannot hand back
  // twice.
  std::exchange(pendingHandBack_, {})({.placedFoods = std::exchange(inside_, {})});
}

}  // namespace jumblix::kitchen

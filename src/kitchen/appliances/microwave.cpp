/*
 * Runs a microwave from its door and its switch. A food held over it sets the door ajar and starts
 * the hover; take() opens the door fully and, for a first food, has it ask to be shut again. A tap
 * on the switch turns cooking on only behind a shut door, and the knob's slow turn back is the
 * timer that ends it. openDoor() switches off before it moves the door.
 */
#include "kitchen/appliances/microwave.hpp"

#include "foundation/display/placement.hpp"
#include "foundation/touch/buttons.hpp"
#include "foundation/tweens/tweens.hpp"
#include "kitchen/appliances/common/pictures.hpp"
#include "kitchen/kitchen_art.hpp"

namespace jumblix::kitchen {
namespace {

// The inner faces are at x -435 and 250 and at y -225 and 195: the left wall, for instance, is 250
// wide around -560.
constexpr CabinetWalls walls{.left = Rect::around({-560, 0}, {250, 600}),
                             .right = Rect::around({375, 0}, {250, 600}),
                             .bottom = Rect::around({0, 320}, {1100, 250}),
                             .top = Rect::around({0, -350}, {1100, 250})};
constexpr Rect shutDoorZone{-500, -300, 300, 300};
// With the door open the zone is a strip 200 wide on the left instead of 800, which leaves most of
// the inside to the foods.
constexpr Rect openDoorZone{-500, -300, -300, 300};

constexpr int ajarPicture = 5;
constexpr int openPicture = 15;
constexpr Millis timePerPicture = 30ms;

constexpr double switchOnAngle = 90;
constexpr Millis switchFlickTime = 50ms;
constexpr Millis switchRotationTime = 5000ms;

std::vector<Sequence> doorSequences() {
  const auto sequence = [](const std::string& name, int pictures, bool backwards) {
    std::vector<int> frames = frameRange(1, pictures);
    if (backwards) std::ranges::reverse(frames);
    // The 5 pictures to ajar take 150 ms, the full 15 take 450 ms.
    return Sequence{name, frames, {}, pictures * timePerPicture, 1};
  };
  return {sequence(doorSequence::openPreview, ajarPicture, false),
          sequence(doorSequence::closePreview, ajarPicture, true),
          sequence(doorSequence::openFull, openPicture, false),
          sequence(doorSequence::closeFull, openPicture, true)};
}

}  // namespace

Microwave::Microwave(const ApplianceParams& params)
    : Cabinet(params, {.soundsDir = "microwave",
                       .sounds = {{"micro_on", "on.mp3"}, {"micro_off", "off_bell.mp3"}},
                       .offset = {0, -464},
                       .maximumFood = 7}),
      bounces_(services_, sounds_, commonSoundsDir, "bounce", 3),
      borderHits_(services_, sounds_, commonSoundsDir, "hit_borders", 3),
      hover_({.dancers = {{.node = group(), .lift = 10, .rock = 2}},
              .fallTime = 500ms,
              .pause = 90ms}) {
  const SheetInfo& sheet = art_.applianceSheet;
  addPicture(baseGroup(), sheet, "microwave-base");
  // The lamp lights the inside behind the foods, not the glass before them, so that their steam
  // stays white against it.
  litInside_ = addPicture(baseGroup(), sheet, "microwave-inside-lit", {-93, -9});
  addWalls(walls, bounces_, borderHits_);
  litGlass_ = addPicture(parts(), sheet, "microwave-glass-lit", {-92.5, -10}, 1.058);
  lamp_ = addPicture(parts(), sheet, "microwave-light-on", {360, 40});
  litInside_->visible = litGlass_->visible = lamp_->visible = false;
  addSwitch();
  addSwingDoor();
}

void Microwave::addSwitch() {
  switch_ = parts().addGroup();
  switch_->setPosition({360, 140});
  const Node& knob = addPicture(*switch_, art_.applianceSheet, "microwave-switch");
  // Transparent, and larger than the picture: a radius of 0.8 times the knob's width makes the
  // target 1.6 times as wide as the knob.
  createButton(*switch_,
               {.shape = Radius{0.8 * ws(knob)}, .x = 5, .alpha = 0, .isHitTestable = true});
  switch_->tap.set(life_, [this](const TapEvent&) { return onSwitchTap(); });
}

void Microwave::addSwingDoor() {
  const SheetInfo sheet(services_, "kitchen/microwave_door.png");
  Sprite& sprite = sheet.createSprite(parts(), doorSequences());
  sprite.setPosition({-90, -10});
  sprite.scaleBy(1.4, 1.4);
  addDoor(sprite, shutDoorZone, openDoorZone, {-1, 0});
}

void Microwave::onFoodEnter(Callback<> onAnimateLoop) {
  door().openAjar();
  hover_.start(std::move(onAnimateLoop));
}

void Microwave::onFoodLeave() {
  hover_.stop();
  door().closeAjar();
}

void Microwave::take(Food& food, bool droppedWhileZoomed) {
  // Has to come before setCloseWhenOpen(), since the start of a movement clears that wish.
  openDoor();
  // Later foods leave the door open, for more to follow.
  if (!droppedWhileZoomed) door().setCloseWhenOpen(true);
  Cabinet::take(food, droppedWhileZoomed);
}

void Microwave::openDoor() {
  if (door().state() == DoorState::opening) return;
  setOn(false);
  if (door().state() == DoorState::open) return;
  // Goes on from the picture that is showing: a door that stands ajar shows picture 5, which is
  // also the fifth of openFull, so it doesn't jump back to shut.
  door().open({doorSequence::openFull}, door().sprite().sheetFrameNumber());
}

void Microwave::closeDoor() {
  if (door().state() == DoorState::shut || door().state() == DoorState::closing) return;
  door().close({doorSequence::closeFull});
}

void Microwave::setOn(bool on) {
  sounds_.stopSound(sounds_.isSoundPlaying("micro_on") ? "micro_on" : "micro_off");
  // Setting the state it already has stops the sound above but starts no new one.
  if (std::exchange(on_, on) != on) sounds_.playSound(on ? "micro_on" : "micro_off");
  litInside_->visible = litGlass_->visible = lamp_->visible = on;
  // The lit glass takes the place of the door's sprite while it is on.
  door().sprite().visible = !on;
  on ? startCooking() : stopCooking();
  if (!on) return rotateObj(*switch_, {.rot = 0, .dur = switchFlickTime});

  const auto windBack = [this] {
    // The knob takes 50 ms to reach 90 and 5000 ms to return to 0, so cooking ends by itself after
    // about five seconds.
    rotateObj(*switch_,
              {.rot = 0, .dur = switchRotationTime, .func = {life_, [this] { setOn(false); }}});
  };
  rotateObj(*switch_, {.rot = switchOnAngle, .dur = switchFlickTime, .func = {life_, windBack}});
}

bool Microwave::onSwitchTap() {
  if (!takesTouches()) return false;
  if (door().state() == DoorState::shut) {
    setOn(!on_);
  } else {
    // Unless the door is shut, a tap turns the knob and closes the door, but doesn't call setOn()
    // here.
    rotateObj(*switch_, {.rot = switchOnAngle, .dur = switchFlickTime});
    closeDoor();
  }
  return true;
}

}  // namespace jumblix::kitchen

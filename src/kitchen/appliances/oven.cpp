/*
 * Shows the oven in one of two views, the folding door's sprite or the still window with its
 * lights. A hovering food sets the door ajar; a placed one has it folded down and shut again. run
 * starts the cooking and a sound whose end brings back the door view, while foldDown, through
 * which each full opening goes, stops both. The constructor also puts two dials into the params,
 * where pot and pan look for theirs.
 */
#include "kitchen/appliances/oven.hpp"

#include "foundation/display/placement.hpp"
#include "kitchen/appliances/common/pictures.hpp"
#include "kitchen/kitchen_art.hpp"
#include "platform/time/timers.hpp"

namespace jumblix::kitchen {
namespace {

constexpr CabinetWalls walls{.left = Rect::around({-560, 0}, {50, 700}),
                             .right = Rect::around({560, 0}, {50, 700}),
                             .bottom = Rect::around({0, 280}, {1100, 50}),
                             .top = Rect::around({0, -300}, {1100, 50})};
constexpr double panelHeight = 300;  ///< Of the dials, above the door zone.
constexpr double openZoneShare = 0.4;

constexpr Millis hoverCheckInterval = 50ms;
constexpr Millis runFadeTime = 300ms;

/// The way from shut to ajar fills the first sheet, and the rest of it starts the second.
std::vector<Sequence> doorSequences(const ImageSheet& first, const ImageSheet& second) {
  const Sequence openPreview{doorSequence::openPreview, frameRange(1, 9), first, 150ms, 1};
  const Sequence openFull{doorSequence::openFull, frameRange(1, 5), second, 50ms, 1};
  // Takes its sequence by value, so reversing the frames leaves the opening one as it was.
  // Shutting thus shows the same pictures, last one first.
  const auto backwards = [](Sequence sequence, const std::string& name) {
    sequence.name = name;
    std::ranges::reverse(sequence.frames);
    return sequence;
  };
  return {openPreview, backwards(openPreview, doorSequence::closePreview), openFull,
          backwards(openFull, doorSequence::closeFull)};
}

}  // namespace

Oven::Oven(const ApplianceParams& params)
    : Cabinet(params, {.soundsDir = "oven",
                       .sounds = {{"food_in_oven", "food_inoven.mp3"},
                                  {"oven_on", "on.mp3"},
                                  {"oven_off", "off_bell.mp3"}},
                       .offset = {747, -652},
                       .maximumFood = 9}),
      borderHits_(services_, sounds_, soundsDir_, "hit_borders", 3) {
  const Node& base = addPicture(baseGroup(), art_.ovenSheet, "oven-base");
  // The lamp lights the inside behind the foods, not the glass before them, so that their steam
  // stays white against it.
  litInside_ = addPicture(baseGroup(), art_.ovenSheet, "oven-inside-lit", {0, 3});
  addWalls(walls, borderHits_, borderHits_);
  addDials(params.dials);
  lamp_ = addPicture(parts(), art_.ovenSheet, "oven-light-on", {6, -469});
  // Until show is first called, neither view is in force: the still window stands for the shut
  // door, with the lights hidden here and the sprite in addFoldingDoor.
  litInside_->visible = lamp_->visible = false;
  addFoldingDoor(base);
}

// Only the outer two dials are handed on, through the params; nothing here keeps the inner ones.
void Oven::addDials(StoveDials& dials) {
  const auto addDial = [this](double x) -> Node& {
    return addPicture(parts(), art_.ovenSheet, "oven-switch", {x, -470}, 0.5);
  };
  dials.potDial = addDial(-383);
  addDial(-183);
  addDial(193);
  dials.panDial = addDial(393);
}

void Oven::addFoldingDoor(const Node& base) {
  const SheetInfo& sheet = art_.ovenSheet;
  window_ = parts().addGroup();
  glass_ = sheet.createSprite(*window_, {{"dark", sheet.frames({"oven-glass-dark"})},
                                         {"light", sheet.frames({"oven-glass-lit"})}});
  glass_->y = 160;
  glass_->scaleBy(2.1, 2.1);

  const SheetInfo first(services_, "kitchen/oven_door1.png");
  const SheetInfo second(services_, "kitchen/oven_door2.png");
  Node& shutDoor = addPicture(*window_, second, "w-oven-door-closed", {1, 170});
  // Leaves the shut door a little narrower than the oven: 480 wide on a base of 1000, it is scaled
  // by 2 and ends at 960.
  const double fit = ws(base) / (ws(shutDoor) + 20);
  shutDoor.scaleBy(fit, fit);

  Sprite& sprite = first.createSprite(parts(), doorSequences(first.getSheet(), second.getSheet()));
  sprite.visible = false;
  // Both doors are drawn with margins that make them the same size at these scales.
  sprite.setPosition({36, 150});
  sprite.setScale(ws(base) / sprite.width());

  Rect shutZone = Rect::around({}, {ws(base), hs(base)});
  shutZone.top += panelHeight;
  Rect openZone = shutZone;
  // With a base 1000 high, the shut door's zone runs from -200 to 500, and the open one's is the
  // lowest 280 of that, from 220 down.
  openZone.top = shutZone.bottom - openZoneShare * shutZone.height();
  addDoor(sprite, shutZone, openZone, {0, 1});
}

void Oven::onFoodEnter(Callback<> onAnimateLoop) {
  show(View::door);
  door().openAjar();
  // Repeats until onFoodLeave or begin cancels it.
  hoverCheck_.replaceWith(services_.timers.every(hoverCheckInterval, life_, onAnimateLoop));
}

void Oven::onFoodLeave() {
  hoverCheck_.cancel();
  door().closeAjar();
}

void Oven::begin() {
  hoverCheck_.cancel();
  zoomed_ = false;
}

void Oven::take(Food& food, bool droppedWhileZoomed) {
  Cabinet::take(food, droppedWhileZoomed);
  sounds_.playSound("food_in_oven");
}

void Oven::onPlaced(Food& /*food*/) {
  // A moving door is left to finish. An open one is closed at once; an ajar or shut one folds down
  // first, and the flag then has it close once it is open.
  if (door().moves()) return;
  if (door().isOpen()) return closeDoor();
  foldDown({doorSequence::openFull});
  door().setCloseWhenOpen(true);
}

// From ajar only the second sequence is left to play. From shut both are, once the sprite has been
// made visible, since the running view hides it. In other states the call does nothing.
void Oven::openDoor() {
  if (door().state() == DoorState::ajar) return foldDown({doorSequence::openFull});
  if (door().state() != DoorState::shut) return;
  show(View::door);
  foldDown({doorSequence::openPreview, doorSequence::openFull});
}

void Oven::foldDown(std::deque<std::string> sequences) {
  stopCooking();
  sounds_.stopSound("oven_on", {.fadeOut = runFadeTime});
  door().open(std::move(sequences));
}

void Oven::closeDoor() {
  if (door().moves() || !door().isOpen()) return;
  door().close({doorSequence::closeFull, doorSequence::closePreview});
}

void Oven::run() {
  show(View::running);
  startCooking();
  const auto ring = [this] {
    sounds_.playSound("oven_off");
    show(View::door);
  };
  sounds_.playSound("oven_on", {.onCompleteFunc = {life_, ring}});
}

void Oven::show(View view) {
  const bool running = view == View::running;
  window_->visible = litInside_->visible = lamp_->visible = running;
  door().sprite().visible = !running;
  glass_->setSequence(running ? "light" : "dark");
}

}  // namespace jumblix::kitchen

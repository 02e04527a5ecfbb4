/*
 * Boils what is dropped into the pot. From entering the zone until it is touched or leaves, a food
 * is pushed about by a timer of its own, kept in an attachment on its node. heatUp shows the water
 * and starts steam and sound; coolDown fades those two and removes the twins, but leaves the water
 * to reset. Each frame moveTwins brings the twins to where their foods are, and sounds the
 * plunges.
 */
#include "kitchen/appliances/pot.hpp"

#include "foundation/display/attachments.hpp"
#include "foundation/display/placement.hpp"
#include "foundation/tweens/tweens.hpp"
#include "kitchen/appliances/common/pictures.hpp"
#include "kitchen/kitchen_art.hpp"
#include "platform/particles/emitter.hpp"
#include "platform/time/clock.hpp"
#include "platform/time/timers.hpp"

namespace jumblix::kitchen {
namespace {

constexpr std::string_view potFrame = "pot-base-transparent";
constexpr double lidY = -350;

constexpr double steamAlpha = 0.07;
constexpr Millis steamFadeTime = 400ms;
constexpr Millis boilingFadeTime = 300ms;
constexpr Millis stirSoundInterval = 500ms;

constexpr int jumpOffCentre = 70;
/// In metres a second. The push that lifts a melon would fire a slice of it out of the room.
constexpr double fastestJump = 3;

/// What the pot knows of a food.
struct Boiling : Attachment {
  Task bounceTimer;
  std::optional<Millis> timeOfLastSound;
};

// Foods at or above the pot's origin are left alone, as y grows downwards. The push is 0.5 to 1
// but at most three times the mass, so a slice of mass 0.1 gets 0.3, and a melon of mass 2 the
// full draw. Striking off centre also makes the food spin.
void jump(const Food& food, Random& random) {
  Body* body = food.body();
  if (!body || food.node().y <= 0) return;
  const double impulse = std::min(random.between(50, 100) / 100.0, body->mass() * fastestJump);
  const double x = random.between(-jumpOffCentre, jumpOffCentre);
  const double y = random.between(-jumpOffCentre, jumpOffCentre);
  body->applyLinearImpulse({0, -impulse}, food.node().position() + Point{x, y});
}

void stopJumping(Food& food) {
  if (auto* boiling = food.node().attached<Boiling>()) boiling->bounceTimer.cancel();
}

}  // namespace

Pot::Pot(const ApplianceParams& params)
    : Cookware(params, {.soundsDir = "pot",
                        .sounds = {{"boiling", "boiling.wav"},
                                   {"over_pot", "cap_open.mp3"},
                                   {"food_drop", "drop_food.mp3"}},
                        .vessel = potFrame,
                        .cookingZone = Rect::around({0, -250}, {800, 1000}),
                        .dial = params.dials.potDial,
                        .foodSteam = OwnSteam::hidden}),
      stirs_(services_, sounds_, soundsDir_, "move_food", 2),
      water_(params, potFrame),
      hover_({.dancers = {{.node = addSolidPotAndLid(), .lift = 80, .tilt = -25},
                          {.node = group(), .lift = 20, .rock = 3, .moveBack = Ease::outBounce}},
              .onCycle = {life_, [this] { sounds_.playSound("over_pot"); }}}),
      steamSnapshot_(group().add<Snapshot>(services_.screen.visibleArea().size())) {
  steamSnapshot_->alpha = steamAlpha;
  steamSnapshot_->toBack();
  group().enterFrame.set(life_, [this] { moveTwins(); });
}

/// Answers the lid.
Node& Pot::addSolidPotAndLid() {
  Node& solid = addPicture(group(), art_.applianceSheet, "pot-base-solid");
  solid.setScale(hs(vessel()) / solid.height());
  vessel().toFront();
  Node& lid = addPicture(group(), art_.applianceSheet, "pot-cap");
  // Anchored at its left edge, the lid tilts about that edge as if hinged there. Placing the edge
  // half a width to the left keeps the lid centred.
  lid.anchorX = 0;
  lid.setPosition({-ws(lid) / 2, lidY});
  addCover(solid);
  addCover(lid);
  return lid;
}

void Pot::heatUp() {
  hover_.stop();
  water_.setShown(true);
  // The emitter of an earlier coolDown may still be fading, so it goes before the handle is given
  // a new one.
  steam_.remove();
  steam_ = steamSnapshot_->add<Emitter>("kitchen/em_steam.json");
  steam_->setPosition({-30, -150});
  steam_->setScale(0.7);
  addHeatEmitter("kitchen/em_heat.json", {0, 275}, 1.2);
  sounds_.playSound("boiling", {.loops = -1});
}

// Needs a heatUp before it, as only that sets steam_. With the twins gone, moveTwin answers false
// for these foods.
void Pot::coolDown() {
  steam_->stop();
  scaleObj(*steam_, {.sc = 0.3, .dur = steamFadeTime});
  gradualAlpha(*steam_,
               {.alpha = 0, .dur = steamFadeTime, .func = {life_, [this] { steam_.remove(); }}});
  sounds_.stopSound("boiling", {.fadeOut = boilingFadeTime});
  for (const FoodPtr& food : dropped()) PotWater::removeTwin(*food);
}

void Pot::moveTwins() {
  for (const FoodPtr& food : dropped()) {
    if (PotWater::moveTwin(*food, cooks(*food))) sounds_.playSound("food_drop");
  }
}

void Pot::onEnterZone(Food& food) {
  // A draw of 7 makes the food jump every 350 ms. Entering again replaces the timer, which is tied
  // to the node because its callback holds a bare reference to the food.
  Random& random = services_.random;
  attachmentOf<Boiling>(food.node())
      .bounceTimer.replaceWith(services_.timers.every(random.between(5, 10) * 50ms, food.node(),
                                                      [&food, &random] { jump(food, random); }));
}

void Pot::onLeaveZone(Food& food) {
  stopJumping(food);
}

void Pot::dragInside(Food& food, const TouchEvent& event) {
  food.followTouch(event);
  if (event.phase == TouchPhase::began) stopJumping(food);

  const bool stirs = event.phase == TouchPhase::moved && food.isHeldBy(event.id) && cooks(food) &&
                     food.node().y >= PotWater::waterLine &&
                     std::abs(food.velocity().x) > PotWater::splashSpeed;
  if (!stirs) return;
  // A reference, so the new time is written into the attachment. Each food has its own pause
  // between sounds, and its first stir is heard at once.
  std::optional<Millis>& last = attachmentOf<Boiling>(food.node()).timeOfLastSound;
  if (last && services_.clock.now() - *last <= stirSoundInterval) return;
  last = services_.clock.now();
  stirs_.play();
}

}  // namespace jumblix::kitchen

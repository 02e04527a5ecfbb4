/*
 * Turns dropped foods into one drink. The first food of a zoom makes the liquid and starts the
 * motor if it is still off. A food glides into the jar, gets a body and falls until the sensor
 * round the blade meets it; then it loses that body, melts behind the liquid and pours its colour
 * into it. Leaving the zoom fades out what is still in the jar and hands back the blended foods
 * with their mean colour. The liquid stays, frozen and fading, until the zoom-out has ended.
 */
#include "kitchen/appliances/blender.hpp"

#include "foundation/maths/angles.hpp"
#include "foundation/tweens/loops.hpp"
#include "kitchen/appliances/common/pictures.hpp"
#include "kitchen/appliances/glass.hpp"
#include "kitchen/kitchen_art.hpp"
#include "platform/liquid/liquid.hpp"
#include "platform/time/timers.hpp"

namespace jumblix::kitchen {
namespace {

using Speed = BlenderSwitch::Speed;

constexpr Rect dropArea = Rect::around({0, -810}, {470, 1100});
constexpr Rect bladeReach = Rect::around({0, -320}, {300, 100});

constexpr int maxDrops = 1200;
/// Wide, so that what the blade throws up hangs together, and the surface is smooth.
constexpr double dropPictureRadius = 30;
constexpr Rect liquidRange{-400, -1400, 400, -150};
constexpr Point pourCorner{-110, -390};
/// The blade throws the liquid up the middle of the jar, and it comes down along the glass.
constexpr Rect updraught{-60, -480, 60, -250};
// The y axis points down, so a negative y lifts the liquid.
constexpr Point updraughtLift{0, -125};

constexpr Millis blendTime = 3000ms;
constexpr Millis capFadeTime = 500ms;
constexpr Millis foodFadeTime = 250ms;
constexpr Millis liquidFadeTime = 550ms;
constexpr Millis flickerInterval = 30ms;

/// Shows it only inside the jar and the air above it.
void maskToJar(Node& node) {
  node.setMask("kitchen/blender-mask.png");
  if (auto& mask = node.mask) {
    mask->x = 35;
    mask->y = -640;
  }
}

/// It is drawn to the blade's axis, shakes, and sinks out of sight. `spin` is in degrees a second.
void melt(Node& node, double spin, Callback<> onMelted) {
  const auto tremble = [&node] { moveXLoop(node, {.value1 = -3, .value2 = 3, .dur = 50ms}); };
  // Six swings of 5 to either side come first, and their end starts the smaller tremble of 3.
  moveXLoop(node, {.value1 = -5, .value2 = 5, .times = 6, .dur = 50ms, .func = {node, tremble}});
  // A food that spun at 500 degrees a second turns by another 90, within the first 1500 ms; one
  // that did not spin keeps its angle.
  rotateObj(node, {.rot = node.rotation + 90 * spin / 500, .dur = blendTime / 2});
  moveXY(node, {.y = node.y + 500, .dur = blendTime});
  scaleObj(node, {.sc = node.xScale / 2, .dur = blendTime, .func = std::move(onMelted)});
}

}  // namespace

Color getMixedColor(const FoodList& blendedFoods) {
  Color mean = black;
  int count = 0;
  // A running mean: the nth colour gets the weight 1/n. For channel values 0.2, 0.8 and 0.5 it
  // goes 0.2, 0.5, 0.5. The first weight is 1, so the black that it starts from leaves no trace.
  for (const FoodPtr& food : blendedFoods) mean = mix(mean, food->cookedColor(), 1.0 / ++count);
  return mean;
}

// The parts are added to the group in the order of these members, the melting foods first and the
// cap last, and the base comes in with the switch. The order of the members in the class decides
// this, so moving one there changes what is drawn in front.
Blender::Blender(const ApplianceParams& params)
    : BasicAppliance(params, "blender",
                     {{"food_melt1", "food_melt.mp3"},
                      {"food_melt2", "food_melt2.mp3"},
                      {"over_blender", "over_blender.mp3"}}),
      liquidGroup_(group().addGroup()),
      switch_(addBaseAndSwitch(), sounds_, soundsDir_),
      blade_(addPicture(group(), art_.applianceSheet, "blender-cutter", {0, -280})),
      jar_(addPicture(group(), art_.applianceSheet, "blender-glass", {40, -520})),
      cap_(addPicture(group(), art_.applianceSheet, "blender-cap", {0, -825})),
      hover_({.dancers = {{.node = cap_, .lift = 80, .tilt = -25},
                          {.node = group(), .lift = 10, .rock = 2, .moveBack = Ease::outBounce}},
              .onCycle = {life_, [this] { sounds_.playSound("over_blender"); }}}) {
  maskToJar(*liquidGroup_);
  switch_.knob().tap.set(life_, [this](const TapEvent&) { return onSwitchTap(); });
  addBody(*jar_, art_.applianceShapes.get("blender-glass", {.offX = -2, .density = 10}));

  // A sensor reports the foods that touch it but does not hold them up. Like the jar, it is off
  // until a zoom begins.
  Node& sensor = addUnseenBox(group(), bladeReach, "bot");
  addBody(sensor, {{.sensor = true}});
  sensor.collision.set(life_, [this](const CollisionEvent& event) { onBladeContact(event); });
}

/// Answers the switch.
Node& Blender::addBaseAndSwitch() {
  addPicture(group(), art_.applianceSheet, "blender-base");
  return addPicture(group(), art_.applianceSheet, "blender-switch");
}

bool Blender::onSwitchTap() {
  // From off or high it goes to low, and from low to high, so a tap never switches the motor off.
  const Speed next = switch_.speed() == Speed::low ? Speed::high : Speed::low;
  if (inUse()) switch_.start(next, BlenderSwitch::StartedBy::tap);
  return false;
}

void Blender::begin() {
  hover_.stop();
  gradualAlpha(*cap_, {.alpha = 0, .dur = capFadeTime});
}

void Blender::take(Food& food, bool droppedWhileZoomed) {
  if (!liquid_) startBlending();
  // A motor that a tap has already started keeps its speed.
  if (!switch_.speed()) switch_.start(Speed::low, BlenderSwitch::StartedBy::food);

  foodsInBlender_.push_back(food.ptr());
  if (const std::optional<double> upright = food.kind->blenderRot) {
    neutralizeRotation(food.node());
    rotateObj(food.node(), {.rot = upright, .dur = 200ms, .ease = Ease::outQuad});
  }
  // The food is moved into the group itself, and onPlaced then brings the jar to the front, so
  // that the food falls behind the glass.
  takeIn(food, group(), FoodArea::of(dropArea), droppedWhileZoomed);
}

void Blender::startBlending() {
  liquid_ = group().add<Liquid>(LiquidParams{.image = "kitchen/liquid_particle.png",
                                             .imageRadius = dropPictureRadius,
                                             .rim = drinkRim,
                                             .maxDrops = maxDrops,
                                             .range = liquidRange});
  // In front of the melting foods but not among them: masked by itself, it draws its surface in
  // the mask's layer and needs no layer of its own within that one.
  group().insert(*group().placeOf(*liquidGroup_) + 1, *liquid_);
  maskToJar(*liquid_);
  // The stirring and the flicker both hang on `use_`, which is renewed before `finish` runs, so
  // neither goes on into the zoom-out.
  liquid_->enterFrame.set(use_, [this] { liquid_->stir(updraught, updraughtLift); });
  blade_->toFront();
  services_.timers.every(flickerInterval, use_, [this] { blade_->visible = !blade_->visible; });
}

void Blender::onBladeContact(const CollisionEvent& event) {
  Food* food = Food::of(event.other);
  if (!inUse() || event.phase != CollisionEvent::Phase::began || !food) return;
  // This lets a food be blended only once: the first contact clears the flag, and any later one
  // finds it cleared. A food that was placed while marked for removal has it cleared from the
  // start.
  if (!std::exchange(food->touchEnabled, false)) return;
  food->letGo();
  blendFood(*food);
}

void Blender::blendFood(Food& food) {
  // The spin has to be read before the next line takes the body away.
  const double spin = food.body() ? food.body()->angularVelocity() : 0;
  removeFoodFromPhysicsEngine(food);
  liquidGroup_->insert(1, food.node());
  melt(food.node(), spin, {life_, [this, &food] { foods_.removeFood(food); }});
  blendedFoods_.push_back(food.ptr());
  pourLiquid(food);
  sounds_.playSound(switch_.speed() == Speed::low ? "food_melt1" : "food_melt2");
}

void Blender::pourLiquid(const Food& food) {
  // Only the top edge depends on the food's size. With the corner added, the block runs from x =
  // -130 to 160 and its bottom lies at y = -290.
  const double top = -twoDistMatch(food.slicedSize, 0, 0.8, 0, 150);
  std::vector<Point> block{{-20, top}, {270, top}, {250, 100}, {0, 100}};
  for (Point& corner : block) corner += pourCorner;
  liquid_->pour(block, food.cookedColor());
}

void Blender::finish(const HandlePlacedFoods& handlePlacedFoods) {
  switch_.stop();
  // The flicker may have ended while the blade was hidden.
  blade_->visible = true;
  gradualAlpha(*cap_, {.alpha = 1, .dur = capFadeTime});
  // This list also holds foods that are still melting; they fade out here but count for the drink
  // all the same. The member is emptied first, so a removal that comes back through `removedFood`
  // cannot change the list during the loop.
  for (const FoodPtr& food : std::exchange(foodsInBlender_, {})) {
    cancelAllTrans(food->node(), {Slot::moveX});
    removeFoodFromPhysicsEngine(*food);
    foods_.fadeAndRemove(*food, foodFadeTime);
  }
  setBodiesActive(false);
  if (liquid_) {
    // The room's walls come back now, and in the physics world one of them runs through the jar.
    liquid_->freeze();
    gradualAlpha(*liquid_, {.alpha = 0, .dur = liquidFadeTime});
  }

  const FoodList blended = std::exchange(blendedFoods_, {});
  handlePlacedFoods({.blendedFoods = blended, .mixedColor = getMixedColor(blended)});
}

void Blender::reset() {
  // Without a liquid, the first food of the next zoom runs `startBlending` again.
  liquid_.remove();
}

}  // namespace jumblix::kitchen

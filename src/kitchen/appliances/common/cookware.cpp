/*
 * Heats a vessel for the whole zoom and cooks the foods that touch its zone. A dropped food is
 * listed at once, but joins the cooking ones only when the zone's sensor meets it, and leaves them
 * when that contact ends. At the end the cooking foods are handed back, and the other dropped ones
 * are sorted into those kept and those removed.
 */
#include "kitchen/appliances/common/cookware.hpp"

#include "foundation/tweens/tweens.hpp"
#include "kitchen/appliances/common/pictures.hpp"
#include "kitchen/kitchen_art.hpp"
#include "platform/particles/emitter.hpp"

namespace jumblix::kitchen {
namespace {

constexpr std::size_t maximumFood = 7;
constexpr ShapeOptions vesselShape{.sc = 1.025, .friction = 1};
constexpr Millis coverFadeTime = 500ms;
constexpr double heatXScale = 0.7;

const TweenParams dialOn{.rot = 90, .dur = 150ms, .del = 200ms, .ease = Ease::outQuad};
const TweenParams dialOff{.rot = 0, .dur = 150ms, .ease = Ease::outQuad};
// The dial waits 200 ms and turns for 150, so it has stopped at 350 ms, just before the heat shows
// at 400.
const TweenParams heatShows{.alpha = 1, .dur = 50ms, .del = 400ms};

}  // namespace

Cookware::Cookware(const ApplianceParams& params, const CookwareParams& cookware)
    : BasicAppliance(params, cookware.soundsDir, cookware.sounds),
      dropArea_(cookware.dropArea),
      dial_(cookware.dial),
      foodSteam_(cookware.foodSteam),
      vessel_(addPicture(group(), art_.applianceSheet, cookware.vessel)),
      heatGroup_(group().addGroup()),
      foodGroup_(group().addGroup()) {
  addBody(*vessel_, art_.applianceShapes.get(cookware.vessel, vesselShape));
  Node& zone = addUnseenBox(group(), cookware.cookingZone, "cookingZone");
  addBody(zone, {{.sensor = true}});
  zone.collision.set(life_, [this](const CollisionEvent& event) { onZoneContact(event); });
}

void Cookware::addHeatEmitter(std::string_view file, Point position, double yScale) {
  auto& emitter = heatGroup_->add<Emitter>(file);
  emitter.setPosition(position);
  emitter.scaleBy(heatXScale, yScale);
  emitter.alpha = 0;
  gradualAlpha(emitter, heatShows);
}

void Cookware::fadeCovers(double alpha) {
  for (const Handle<Node>& cover : covers_) {
    gradualAlpha(*cover, {.alpha = alpha, .dur = coverFadeTime});
  }
}

void Cookware::begin() {
  if (dial_) rotateObj(*dial_, dialOn);
  fadeCovers(0);
  heatUp();
}

void Cookware::take(Food& food, bool droppedWhileZoomed) {
  dropped_.push_back(food.ptr());
  takeIn(food, *foodGroup_, FoodArea::of(dropArea_), droppedWhileZoomed);
}

void Cookware::onZoneContact(const CollisionEvent& event) {
  Food* food = Food::of(event.other);
  if (!inUse() || !food || food->toBeRemoved) return;

  // A food that already cooks is not added again by a further contact.
  if (event.phase == CollisionEvent::Phase::began && !cooks(*food)) {
    cooking_.push_back(food->ptr());
    // The oldest must be told before the next line takes it off the list. This happens when an
    // eighth food comes in.
    if (cooking_.size() > maximumFood) onLeaveZone(*cooking_.front());
    pushOutOldest(cooking_, maximumFood);
    onEnterZone(*food);
    // `eraseFood` also tells whether the food was still cooking, so one that was pushed out
    // earlier does not leave the zone a second time.
    onStartCook(*food, foodSteam_);
  } else if (event.phase == CollisionEvent::Phase::ended && eraseFood(cooking_, *food)) {
    onLeaveZone(*food);
    onStopCook(*food);
  }
}

void Cookware::removedFood(Food& food) {
  eraseFood(dropped_, food);
  eraseFood(cooking_, food);
}

void Cookware::finish(const HandlePlacedFoods& handlePlacedFoods) {
  if (dial_) rotateObj(*dial_, dialOff);
  // This removes the emitters for good, so each zoom needs new ones from `addHeatEmitter`.
  heatGroup_->removeChildren();
  fadeCovers(1);
  coolDown();

  // The list is emptied first, so `cooks` is already false for these foods when `onLeaveZone` is
  // called.
  FoodList kept = std::exchange(cooking_, {});
  for (const FoodPtr& food : kept) {
    onLeaveZone(*food);
    onStopCook(*food);
  }
  // Say A cooks, B is still gliding in and C lies outside the zone: A is in the list already, B is
  // added to it, and C is removed unless `keepsStray` wants it. Working on a list taken out of the
  // member lets `removedFood` erase from that member meanwhile.
  for (const FoodPtr& food : std::exchange(dropped_, {})) {
    if (containsFood(kept, *food) || food->toBeRemoved) continue;
    // One that is still gliding in has no body yet, and the zone has not met it.
    const bool arriving = !food->body();
    arriving || keepsStray(*food) ? kept.push_back(food) : foods_.removeFood(*food);
  }
  setBodiesActive(false);
  handlePlacedFoods({.placedFoods = kept});
}

}  // namespace jumblix::kitchen

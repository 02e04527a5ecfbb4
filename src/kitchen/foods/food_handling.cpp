/*
 * Moves foods in and out of the physics world and the scene, and keeps them within an area. Bodies
 * are built from the outline of a cut piece or from the catalogue shape of a whole food, with a
 * collision filter that depends on the zoom. Each removal here ends in removeFood, at once or
 * after a fade, so the zoomed appliance, the steam and the timer are dealt with before the picture
 * goes.
 */
#include "kitchen/foods/food_handling.hpp"

#include "foundation/display/placement.hpp"
#include "foundation/tweens/tweens.hpp"
#include "kitchen/appliances/appliance.hpp"
#include "kitchen/foods/cooking.hpp"
#include "kitchen/kitchen_art.hpp"
#include "kitchen/physics/filters.hpp"
#include "kitchen/room_state.hpp"
#include "platform/physics/physics.hpp"

namespace jumblix::kitchen {
namespace {

constexpr ShapeOptions foodBody{.density = 2, .friction = 5, .bounce = 0.2};
constexpr Millis glideTime = 130ms;

/// The centre of something `extent` long, moved between the bounds. The low one wins.
double keptBetween(double centre, double extent, std::optional<double> low,
                   std::optional<double> high) {
  // With a low bound of 0, something 40 long centred at 10 moves to 20. If it is 120 long between
  // 0 and 100, it moves from 50 to 60 and sticks out at the high end.
  if (low && centre - extent / 2 < *low) return *low + extent / 2;
  if (high && centre + extent / 2 > *high) return *high - extent / 2;
  return centre;
}

}  // namespace

void forceFoodInArea(Food& food, const FoodArea& area, bool instant, Callback<> callback) {
  Node& node = food.node();
  const Point target{keptBetween(node.x, ws(node), area.left, area.right),
                     keptBetween(node.y, hs(node), area.top, area.bottom)};
  // A food already inside comes back with its position unchanged, so the callback runs before this
  // returns; otherwise it runs after the glide.
  if (instant || target == node.position()) {
    node.setPosition(target);
    return callback();
  }
  moveXY(node, {.x = target.x,
                .y = target.y,
                .dur = glideTime,
                .ease = Ease::outQuad,
                .func = std::move(callback)});
}

void removeFoodFromPhysicsEngine(Food& food) {
  food.node().platform().physics.removeBody(food.node());
}

double FoodHandling::naturalScale(const Food& food) const {
  return food.isSliced ? 1 : art_.imgScale();
}

std::vector<Fixture> FoodHandling::fixturesOf(const Food& food, double scale,
                                              CollisionFilter filter) const {
  ShapeOptions options = foodBody;
  options.filter = filter;
  if (!food.physicsShape.empty()) {
    options.sc = scale;
    return toFixtures(food.physicsShape, options);
  }
  // Catalogue shapes fit a whole food at its natural scale, imgScale, so that is divided out: a
  // picture at 0.5 with an imgScale of 0.5 gets its shape at 1. A cut piece has a natural scale of
  // 1 and needs no division.
  options.sc = scale / art_.imgScale();
  return art_.foodShapes.get(food.id(), options);
}

void FoodHandling::addFoodToPhysicsEngine(Food& food, bool inActivity,
                                          std::optional<double> scale) const {
  if (!food.exists()) return;

  CollisionFilter filter = physicsFilters::food;
  if (state_.inZoomMode()) {
    filter = inActivity ? physicsFilters::foodInActivity : physicsFilters::foodDropped;
  }
  Node& node = food.node();
  node.platform().physics.addBody(node, BodyType::dynamic,
                                  fixturesOf(food, scale.value_or(node.xScale), filter));
}

void FoodHandling::removeFood(Food& food, Food* replacement) const {
  if (!food.exists()) return;

  // The appliance hears of it while the picture still exists. The steam must be released before
  // the node goes, since it would not leave with it.
  if (state_.zoomedAppliance) state_.zoomedAppliance->removedFood(food);
  releaseSteam(food, replacement);
  food.myTimer.cancel();
  food.node().remove();
}

void FoodHandling::fadeAndRemove(Food& food, Millis fadeTime) const {
  food.toBeRemoved = true;
  food.touchEnabled = false;
  food.myTimer.cancel();
  // Breaks the finger's joint and focus, so that the fading food is no longer dragged.
  food.letGo();
  // In no slot, so that nothing can leave a half-faded food behind.
  gradualAlpha(food.node(),
               {.alpha = 0, .dur = fadeTime, .slot = Slot::none, .func = {life_, [this, &food] {
                                                                            removeFood(food);
                                                                          }}});
}

}  // namespace jumblix::kitchen

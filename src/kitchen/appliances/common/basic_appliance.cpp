/*
 * Leads an appliance through its zoom: idle, in use, leaving and idle again. The first drop or tap
 * begins the use, later drops only add foods, and the request to leave ends it before the derived
 * class cleans up. Callbacks tied to `use_` end at that request, while those tied to `life_` last
 * as long as the appliance.
 */
#include "kitchen/appliances/common/basic_appliance.hpp"

#include "foundation/display/order.hpp"
#include "kitchen/physics/filters.hpp"
#include "kitchen/physics/knocks.hpp"
#include "kitchen/sound_family.hpp"
#include "platform/physics/physics.hpp"

namespace jumblix::kitchen {
namespace {

constexpr Millis pushOutTime = 200ms;

}  // namespace

BasicAppliance::BasicAppliance(const ApplianceParams& params, std::string_view soundsDir,
                               const std::vector<SoundDef>& sounds)
    : Appliance(params),
      services_(params.services),
      art_(params.art),
      foods_(params.foods),
      soundsDir_(kitchenSoundsDir + std::string(soundsDir) + "/"),
      sounds_(services_, soundsDir_, sounds) {}

void BasicAppliance::onFoodDropped(Food* food, bool droppedWhileZoomed) {
  // Only the first call of a zoom gets in here, so `begin` runs once and before any food is taken.
  if (phase_ == Phase::idle) {
    phase_ = Phase::inUse;
    setBodiesActive(true);
    begin();
  }
  food ? take(*food, droppedWhileZoomed) : beginEmpty();
}

void BasicAppliance::prepareForZoomOut(HandlePlacedFoods handlePlacedFoods) {
  // Both steps come before `finish`: there `inUse` is already false, and a food that is still
  // gliding in will no longer be placed.
  phase_ = Phase::leaving;
  use_.renew();
  finish(handlePlacedFoods);
}

void BasicAppliance::didZoomOut() {
  phase_ = Phase::idle;
  reset();
}

void BasicAppliance::takeIn(Food& food, Group& into, const FoodArea& area,
                            bool droppedWhileZoomed) {
  Node& node = food.node();
  reorderGroup(node, into);
  node.transitions.cancel(Slot::scale);  // It may still be growing from its size in the fridge.
  node.setScale(foods_.naturalScale(food));
  // The room's handler and body go now. The food glides without either, and `place` gives it new
  // ones when it arrives.
  node.touch.clear();
  removeFoodFromPhysicsEngine(food);
  forceFoodInArea(food, area, !droppedWhileZoomed, {use_, [this, &food] {
                                                      place(food);
                                                      onPlaced(food);
                                                    }});
}

void BasicAppliance::place(Food& food) {
  food.inActivity = food.picked = true;
  // A food already marked for removal still gets its body, but cannot be dragged.
  food.touchEnabled = !food.toBeRemoved;
  foods_.addFoodToPhysicsEngine(food, true);
  food.node().touch.set(use_, [this, &food](const TouchEvent& event) {
    if (!takesTouches() || !food.touchEnabled) return false;
    dragInside(food, event);
    return true;
  });
}

void BasicAppliance::pushOutOldest(FoodList& list, std::size_t maximumFood) {
  // At most one food leaves for each call, so this has to be called after every addition. With a
  // maximum of 7, the eighth food drives out the first.
  if (list.size() <= maximumFood) return;
  foods_.fadeAndRemove(*list.front(), pushOutTime);
  list.erase(list.begin());
}

void BasicAppliance::addBody(Node& node, std::vector<Fixture> fixtures) {
  for (Fixture& fixture : fixtures) fixture.filter = physicsFilters::activity;
  services_.physics.addBody(node, BodyType::fixed, fixtures).setActive(false);
  bodies_.emplace_back(node);
}

void BasicAppliance::setBodiesActive(bool active) {
  for (const Handle<Node>& node : bodies_) {
    if (Body* body = node->body()) body->setActive(active);
  }
}

void BasicAppliance::addKnocks(Node& obstacle, SoundFamily& knocks, Axis axis) {
  addKnockSound(obstacle, {.axis = axis, .play = {life_, [&knocks](double) { knocks.play(); }}});
}

}  // namespace jumblix::kitchen

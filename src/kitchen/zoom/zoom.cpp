/*
 * Moves the room's layers in on one appliance and back out again. A tap on a hidden rectangle, or
 * a call that brings a food, starts the move in, and the end of its last tween completes it. Going
 * back asks the appliance to prepare first, and its answer starts the move out. zoomedAppliance
 * stays set from the start of the move in to the end of the move out, while zoomRunning covers the
 * moves alone.
 */
#include "kitchen/zoom/zoom.hpp"

#include "kitchen/furniture/appliance_set.hpp"
#include "kitchen/zoom/food_return.hpp"
#include "kitchen/zoom/zone_table.hpp"
#include "platform/display/shapes.hpp"
#include "platform/time/tweens.hpp"
#include "shell/room.hpp"

namespace jumblix::kitchen {
namespace {

constexpr Millis zoomTime = 1000ms;

}  // namespace

Zoom::Zoom(const RoomContext& room, RoomState& state, const Parts& parts)
    : room_(room), state_(state), parts_(parts) {
  for (const ApplianceID id : allAppliances) addTapArea(id);
}

void Zoom::addTapArea(ApplianceID id) {
  const Rect bounds = activityZoneOf(id, room_.layout).tapArea;
  auto& area = room_.layer(layerOf(id)).add<Rectangle>(bounds.centre(), bounds.size());
  area.visible = false;
  area.hitTestable = true;
  area.tap.set(life_, [this, id](const TapEvent&) {
    if (state_.inZoomMode()) return false;
    onActivateArea(id, nullptr);
    return true;
  });
  tapAreas_.emplace_back(area);
}

bool Zoom::onActivateArea(ApplianceID id, Food* food) {
  Appliance& appliance = parts_.appliances[id];
  // Asked before the zoom state changes, so that a refusal starts nothing.
  if (!appliance.canDropObject()) {
    appliance.onFoodLeave();
    return false;
  }

  state_.zoomedAppliance = &appliance;
  // finishZoomIn() can return with this still set, and an old request would end the new zoom on
  // arrival.
  pendingBack_ = false;
  appliance.group().toFront();
  onStep(Step::zoomingIn);

  const ZoomConfig config = zoomConfigOf(id, room_.layout);
  parts_.character.stepAside(config.character, zoomTime);
  doZoom(config, {life_, [this] { finishZoomIn(); }});

  if (food) food->inActivity = true;
  appliance.onFoodDropped(food, false);
  for (const ApplianceID other : allAppliances) {
    if (other != id) parts_.appliances[other].onFoodLeave();
  }
  return true;
}

void Zoom::doZoom(const ZoomConfig& config, const Callback<>& onComplete) {
  state_.zoomRunning = true;
  for (std::size_t i = 0; i < allLayers.size(); ++i) {
    const auto [x, y] = config.layerPositions[i];
    // The tweens share one duration, so the last layer's end stands for the whole move and
    // onComplete is called once, not once a layer.
    const bool isLast = i + 1 == allLayers.size();
    room_.services.tweens.to(*room_.layers[i],
                             {.x = x, .y = y, .xScale = config.scale, .yScale = config.scale},
                             {.time = zoomTime,
                              .ease = Ease::inOutQuad,
                              .onComplete = isLast ? onComplete : Callback<>()});
  }
}

void Zoom::finishZoomIn() {
  // Cleared before backFunction() is called below, which would otherwise only note the request
  // again.
  state_.zoomRunning = false;
  state_.zoomedAppliance->onZoomed();
  onStep(Step::zoomedIn);
  if (!state_.roomActive) return;

  parts_.backIcon.setKitchenBackIcon(KitchenBackIcon::Kind::exitZoomKitchen);
  if (std::exchange(pendingBack_, false)) backFunction();
}

bool Zoom::backFunction() {
  if (!state_.inZoomMode()) return false;
  // A request during the move in is noted, and finishZoomIn() carries it out.
  if (state_.zoomRunning) return pendingBack_ = true;
  if (!parts_.backIcon.isKitchenBackIconForZoomOut()) return false;

  parts_.backIcon.setKitchenBackIcon(KitchenBackIcon::Kind::backArrow);
  state_.zoomedAppliance->prepareForZoomOut(
      {life_, [this](const HandBack& handBack) { handlePlacedFoods(handBack); }});
  return true;
}

void Zoom::handlePlacedFoods(const HandBack& handBack) {
  parts_.foodReturn.takeBack(handBack, zoomTime);
  onStep(Step::zoomingOut);
  parts_.character.stepBack(zoomTime);
  doZoom({}, {life_, [this] { finishZoomOut(); }});
}

void Zoom::finishZoomOut() {
  state_.zoomRunning = false;
  state_.zoomedAppliance->didZoomOut();
  state_.zoomedAppliance = nullptr;
  parts_.foodReturn.land();
  // Zooming in raised the appliance's group to the front, so the tap areas are put back on top.
  for (const Handle<Node>& area : tapAreas_) area->toFront();
}

}  // namespace jumblix::kitchen

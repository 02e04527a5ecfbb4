/*
 * Tracks which held foods hover over which appliance, and tells the appliance when hovering begins
 * and ends. rollover() moves a food between the lists; the first food in a list starts a timer,
 * and announce() checks the list again before the appliance stirs. Every end but forgetHovering()
 * goes through endHover(), which resets the entry and calls onFoodLeave().
 */
#include "kitchen/zoom/activity_zones.hpp"

#include "kitchen/fridge/fridge_slide.hpp"
#include "kitchen/furniture/appliance_set.hpp"
#include "kitchen/zoom/zone_table.hpp"
#include "platform/time/timers.hpp"

namespace jumblix::kitchen {
namespace {

// Long enough that a food merely passing over does not set the appliance off.
constexpr Millis hoverDelay = 80ms;
/// A food on its way from the fridge to the mouth crosses these zones, and must not shut it.
constexpr Millis hoverDelayBehindFridge = 200ms;

}  // namespace

ActivityZones::ActivityZones(const RoomContext& room, const ApplianceSet& appliances,
                             const Fridge& fridge, FridgeSlide& fridgeSlide)
    : room_(room), appliances_(appliances), fridge_(fridge), fridgeSlide_(fridgeSlide) {}

std::optional<ApplianceID> ActivityZones::applianceUnder(const Food& food) const {
  if (room_.state.zoomRunning || !isInFrontOfFridge(food)) return std::nullopt;
  for (const ApplianceID id : allAppliances) {
    if (holds(id, food)) return id;
  }
  return std::nullopt;
}

bool ActivityZones::isInFrontOfFridge(const Food& food) const {
  return food.node().localToContent().x < fridge_.getLeftSideGlobal();
}

bool ActivityZones::holds(ApplianceID id, const Food& food) const {
  const Appliance* zoomed = room_.state.zoomedAppliance;
  if (zoomed && zoomed != &appliances_[id]) return false;

  const ActivityZone zone = activityZoneOf(id, room_.layout);
  // Zones are given in the coordinates of their layer, so the food's place is converted into them
  // and the test holds however the layer is moved or scaled. With centerX 1000, the blender's
  // plain zone spans x 240 to 680.
  const Point place = room_.layer(layerOf(id)).contentToLocal(food.node().localToContent());
  return (zoomed ? zone.zoomed : zone.plain).contains(place);
}

void ActivityZones::rollover(Food& food) {
  const std::optional<ApplianceID> id = applianceUnder(food);
  // A food still in the same zone changes nothing; leaving and entering again would restart the
  // delay at every move.
  if (id && containsFood(hoverOf(*id).activeFoods, food)) return;
  leave(food);
  if (id) enter(*id, food);
}

void ActivityZones::leave(Food& food) {
  for (const ApplianceID id : allAppliances) {
    FoodList& foods = hoverOf(id).activeFoods;
    // Hovering ends only where this food was the last one; another finger's food keeps the
    // appliance stirring.
    if (eraseFood(foods, food) && foods.empty()) endHover(id);
  }
}

void ActivityZones::forgetHovering() {
  // The timers must be cancelled too, or one could still fire during the zoom.
  for (Hover& hover : hovers_) std::exchange(hover, {}).enterTimer.cancel();
}

void ActivityZones::enter(ApplianceID id, Food& food) {
  Hover& hover = hoverOf(id);
  hover.activeFoods.push_back(food.ptr());
  // Later foods join the hover already begun, without a second timer or a second onFoodEnter().
  if (std::exchange(hover.announced, true)) return;

  const bool isCovered = activityZoneOf(id, room_.layout).behindFridge && fridgeSlide_.isShown();
  hover.enterTimer = room_.services.timers.after(isCovered ? hoverDelayBehindFridge : hoverDelay,
                                                 life_, [this, id] { announce(id); });
}

void ActivityZones::announce(ApplianceID id) {
  // A food lags behind its finger, and may have drifted on since the last move.
  std::erase_if(hoverOf(id).activeFoods,
                [&](const FoodPtr& food) { return !food->isFocus() || !holds(id, *food); });
  // The appliance gets onFoodLeave() here without ever having had onFoodEnter(), as it does when a
  // food leaves before the delay is over. It must accept that.
  if (hoverOf(id).activeFoods.empty()) return endHover(id);

  appliances_[id].onFoodEnter({life_, [this, id] { onAnimateApplianceLoop(id); }});
  if (activityZoneOf(id, room_.layout).behindFridge) fridgeSlide_.hideFridge();
}

void ActivityZones::onAnimateApplianceLoop(ApplianceID id) {
  FoodList& foods = hoverOf(id).activeFoods;
  // Only let-go foods are dropped here; those that moved away are handled by rollover().
  std::erase_if(foods, [](const FoodPtr& food) { return !food->isFocus(); });
  if (foods.empty()) endHover(id);
}

void ActivityZones::endHover(ApplianceID id) {
  std::exchange(hoverOf(id), {}).enterTimer.cancel();
  appliances_[id].onFoodLeave();
}

}  // namespace jumblix::kitchen

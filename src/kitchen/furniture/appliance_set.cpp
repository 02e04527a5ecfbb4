/*
 * Builds each appliance in its own scaled group, from a table of places and a registry of makers.
 * One index picks the place, the maker and the slot in appliances_, so the rows of the table must
 * keep the order that applianceIndex gives. The knife rack is made first, because each maker is
 * handed it.
 */
#include "kitchen/furniture/appliance_set.hpp"

#include "platform/device/device.hpp"

namespace jumblix::kitchen {
namespace {

struct Place {
  std::string_view name;
  Layer layer;
  double x;  ///< From the layout's centre.
  double y;  ///< In the centre layer, from the floor.
  double scale;
  double halfSizeDrop = 0;  ///< How much lower it stands with the half-size art.
};

constexpr PerAppliance<Place> places{{
    {"blender", Layer::leftShelf, -540, 373, 0.4},
    {"microwave", Layer::rightShelf, 420, 532, 0.4},
    {"oven", Layer::center, -1095, 0, 0.5},
    {"pot", Layer::center, -860, -714, 0.25, 4},
    {"pan", Layer::center, -500, -675, 0.25, 4},
    {"cuttingBoard", Layer::center, 500, -600, 0.4},
}};

Group& addPlace(const RoomContext& room, const Place& place) {
  Group& group = room.layer(place.layer).addGroup(std::string(place.name));
  // Only in the centre layer does y count from the floor. With the floor at 1500 the pot stands at
  // 1500 - 714 = 786, or at 790 with half-size art.
  const double base = place.layer == Layer::center ? room.layout.floor : 0;
  group.setPosition({room.layout.centerX + place.x, base + place.y});
  if (room.services.device.usesHalfSizeArt()) group.y += place.halfSizeDrop;
  group.setScale(place.scale);
  return group;
}

Group& addKnifeRack(const RoomContext& room) {
  Group& rack = addPlace(
      room, {"knives", Layer::rightShelf, room.layout.canHideFridge ? 255.0 : 575.0, 500, 0.35});
  rack.anchorChildren = true;
  rack.anchorY = 0;
  return rack;
}

}  // namespace

Layer layerOf(ApplianceID id) {
  return places[applianceIndex(id)].layer;
}

ApplianceSet::ApplianceSet(const RoomContext& room, const ApplianceRegistry& registry) {
  Group& knifeRack = addKnifeRack(room);
  for (std::size_t i = 0; i < appliances_.size(); ++i) {
    appliances_[i] = registry.appliances[i]({.services = room.services,
                                             .art = room.art,
                                             .foods = room.foods,
                                             .group = addPlace(room, places[i]),
                                             .dials = dials_,
                                             .knifeRack = knifeRack,
                                             .fridgeWidth = fridgeWidth});
  }
}

}  // namespace jumblix::kitchen

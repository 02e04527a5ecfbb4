#pragma once

#include "kitchen/appliances/registry.hpp"
#include "kitchen/room_context.hpp"

namespace jumblix::kitchen {

Layer layerOf(ApplianceID id);

/// Makes the six appliances, each in its place.
class ApplianceSet {
public:
  ApplianceSet(const RoomContext& room, const ApplianceRegistry& registry);

  Appliance& operator[](ApplianceID id) const { return *appliances_[applianceIndex(id)]; }

private:
  StoveDials dials_;
  PerAppliance<std::unique_ptr<Appliance>> appliances_;
};

}  // namespace jumblix::kitchen

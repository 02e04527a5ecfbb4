#pragma once

#include <functional>
#include <memory>

#include "kitchen/appliances/appliance.hpp"
#include "kitchen/appliances/glass.hpp"

namespace jumblix::kitchen {

using ApplianceFactory = std::function<std::unique_ptr<Appliance>(const ApplianceParams&)>;
using GlassFactory = std::function<std::unique_ptr<Glass>(const GlassParams&)>;

/// From these the room makes its appliances, of which it knows nothing but their interfaces.
struct ApplianceRegistry {
  PerAppliance<ApplianceFactory> appliances;
  GlassFactory glass;
};

ApplianceRegistry standardAppliances();

}  // namespace jumblix::kitchen

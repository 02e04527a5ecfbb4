/*
 * Lists makers through which appliances can be built without naming their classes; make is generic
 * over the params, so it serves the glass too.
 */
#include "kitchen/appliances/registry.hpp"

#include "kitchen/appliances/blender.hpp"
#include "kitchen/appliances/cutting_board.hpp"
#include "kitchen/appliances/glass_with_straw.hpp"
#include "kitchen/appliances/microwave.hpp"
#include "kitchen/appliances/oven.hpp"
#include "kitchen/appliances/pan.hpp"
#include "kitchen/appliances/pot.hpp"

namespace jumblix::kitchen {
namespace {

template <class T>
constexpr auto make = [](const auto& params) { return std::make_unique<T>(params); };

}  // namespace

ApplianceRegistry standardAppliances() {
  // The oven stands before pot and pan, whose constructors read the dials that its own fills in.
  return {.appliances = {make<Blender>, make<Microwave>, make<Oven>, make<Pot>, make<Pan>,
                         make<CuttingBoard>},
          .glass = make<GlassWithStraw>};
}

}  // namespace jumblix::kitchen

// What a frame of logic costs while the pot boils with seven foods. The budget is 2 ms.

#include <benchmark/benchmark.h>

#include "foundation/foundation.hpp"
#include "kitchen/appliances/pot.hpp"
#include "kitchen/kitchen_art.hpp"
#include "kitchen/room_state.hpp"
#include "platform/display/stage.hpp"
#include "platform/host/driver.hpp"
#include "platform/physics/physics.hpp"

namespace jumblix::kitchen {
namespace {

constexpr std::array foodIDs{"watermelon", "broccoli", "fish", "chicken",
                             "grapes",     "bread",    "leek"};

// Pictures start above the scene at y = -600 and are dropped into the pot one by one, with ten
// steps run after each. None of this is timed: the library starts its clock when the loop over
// `state` begins, so work moved into that loop would count towards the budget.
void boilingPot(benchmark::State& state) {
  Driver driver(headlessOptions());
  Foundation foundation(driver.platform);
  const Services& services = foundation.services();
  services.sounds.initSounds();
  services.physics.start();

  const KitchenArt art(services);
  RoomState room;
  const FoodHandling foods(art, room);
  StoveDials dials;
  Group& root = services.stage.root();
  Pot pot({services, art, foods, root.addGroup(), dials, root.addGroup()});
  room.zoomedAppliance = &pot;

  for (const std::string_view id : foodIDs) {
    Sprite& picture = art.foodSheet.createSingleObj(root, id);
    picture.y = -600;
    pot.onFoodDropped(&Food::make(picture, {.kind = findFood(id)}), true);
    driver.step(10);
  }
  for ([[maybe_unused]] const auto iteration : state) driver.step();
}

// The count is fixed so that each run times the same 900 steps after the drops. Left to choose,
// the library would pick a count from the speed of the machine.
BENCHMARK(boilingPot)->Iterations(900)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace jumblix::kitchen

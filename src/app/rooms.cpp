/*
 * Makes the room that a game scene asks for, handing each one references to just those modules
 * that it works with. The rooms share these modules, so a change made in one room is there for the
 * next.
 */
#include "app/modules.hpp"
#include "dressing/dressing_room.hpp"
#include "kitchen/kitchen.hpp"
#include "sports/sports_room.hpp"

namespace jumblix {
namespace {

std::unique_ptr<Room> makeKitchen(Modules& modules, const RoomCreateParams& params) {
  return kitchen::createKitchen(
      {modules.services, modules.character, modules.dressingData, modules.foodData}, params);
}

std::unique_ptr<Room> makeDressingRoom(Modules& modules, const RoomCreateParams& params) {
  return dressing::createDressingRoom({modules.services, modules.gameData, modules.characterData,
                                       modules.dressingData, modules.character},
                                      params);
}

std::unique_ptr<Room> makeSportsRoom(Modules& modules, const RoomCreateParams& params) {
  // Runs when the sports room asks for a prize, not when the room is made. With no food left to
  // unlock it answers nothing; otherwise it passes on the food's id and scale with the image that
  // they belong to.
  const auto unlockFood = [&modules]() -> std::optional<sports::WonFood> {
    const auto food = modules.foodData.unlockFood();
    if (!food) return std::nullopt;
    return sports::WonFood{"kitchen/foods.png", food->id, food->scale};
  };
  return sports::createSportsRoom(
      params, {.services = modules.services,
               .language = modules.language,
               .CH = modules.character,
               .dressingData = modules.dressingData,
               .saved{modules.services.files, modules.gameData, modules.sportsData,
                      modules.characterData, unlockFood},
               .sports = sports::sportFactories()});
}

}  // namespace

std::unique_ptr<Room> makeRoom(Modules& modules, RoomID room, const RoomCreateParams& params) {
  switch (room) {
    case RoomID::kitchen: return makeKitchen(modules, params);
    case RoomID::dressing: return makeDressingRoom(modules, params);
    // Sports leaves the switch for the return below, so each path ends in a room.
    case RoomID::sports: break;
  }
  return makeSportsRoom(modules, params);
}

}  // namespace jumblix

#include "app/modules.hpp"
#include "kitchen/kitchen.hpp"

namespace jumblix {
namespace {

std::unique_ptr<Room> makeKitchen(Modules& modules, const RoomCreateParams& params) {
  return kitchen::createKitchen(
      {modules.services, modules.character, modules.dressingData, modules.foodData}, params);
}

std::unique_ptr<Room> makeDressingRoom(Modules& /*modules*/, const RoomCreateParams& params) {
  return std::make_unique<EmptyRoom>(params);
}

std::unique_ptr<Room> makeSportsRoom(Modules& /*modules*/, const RoomCreateParams& params) {
  return std::make_unique<EmptyRoom>(params);
}

}  // namespace

std::unique_ptr<Room> makeRoom(Modules& modules, RoomID room, const RoomCreateParams& params) {
  switch (room) {
    case RoomID::kitchen: return makeKitchen(modules, params);
    case RoomID::dressing: return makeDressingRoom(modules, params);
    case RoomID::sports: break;
  }
  return makeSportsRoom(modules, params);
}

}  // namespace jumblix

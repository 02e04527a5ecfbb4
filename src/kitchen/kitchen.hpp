#pragma once

#include <memory>

#include "shell/room.hpp"

namespace jumblix {

class CharacterModule;
class DressingData;
class FoodData;
struct Services;

namespace kitchen {

struct KitchenModules {
  const Services& services;
  CharacterModule& characters;
  DressingData& dressingData;
  FoodData& foodData;
};

/// The room in which the character is fed, for one visit.
std::unique_ptr<Room> createKitchen(const KitchenModules& modules, const RoomCreateParams& params);

}  // namespace kitchen
}  // namespace jumblix

#pragma once

#include <memory>

#include "shell/room.hpp"

namespace jumblix {
class CharacterData;
class CharacterModule;
class DressingData;
class GameData;
struct Services;
}  // namespace jumblix

namespace jumblix::dressing {

/// What the room needs beside what the game scene gives it. All of it outlasts the room.
struct RoomModules {
  const Services& services;
  GameData& gameData;
  CharacterData& characterData;
  DressingData& dressingData;
  CharacterModule& CH;
};

std::unique_ptr<Room> createDressingRoom(const RoomModules& modules,
                                         const RoomCreateParams& params);

}  // namespace jumblix::dressing

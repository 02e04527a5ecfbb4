#pragma once

#include <memory>

#include "shell/room.hpp"
#include "sports/room/sport_completion.hpp"
#include "sports/sport_registry.hpp"

namespace jumblix {
class DressingData;
class Language;
}  // namespace jumblix

namespace jumblix::sports {

/// What the room needs beyond RoomCreateParams. The references outlast it.
struct SportsRoomParams {
  const Services& services;
  Language& language;
  CharacterModule& CH;
  DressingData& dressingData;
  SavedGame saved;
  SportRegistry sports;
};

/// Builds the room, and loads and starts the sport to play.
std::unique_ptr<Room> createSportsRoom(const RoomCreateParams& scene, SportsRoomParams params);

}  // namespace jumblix::sports

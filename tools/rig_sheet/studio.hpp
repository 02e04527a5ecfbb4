#pragma once

#include "characters/character_data.hpp"
#include "characters/dressing_data.hpp"
#include "foundation/foundation.hpp"
#include "platform/host/driver.hpp"
#include "rig/character.hpp"
#include "shell/game_data.hpp"

namespace jumblix {

struct Casting {
  CharID id = CharID::char7;
  SizeClass size = SizeClass::small;
  Posture side = Posture::front;  ///< Only the sports room has the side view.
  std::optional<int> outfit;      ///< The id of both top and pants.
};

/// The character module on an empty stage, for contact sheets and tests.
class Studio : public Driver {
public:
  explicit Studio(RuntimeOptions options = headlessOptions());

  /// Does what the game scene and a room do between two rooms, and answers the active view.
  CharView& enter(RoomID room, const Casting& casting = {});
  /// As eating or exercising would.
  void bringToSize(SizeClass size);

  Foundation foundation{platform};
  const Services& services = foundation.services();
  GameData gameData;
  CharacterData characterData;
  DressingData dressingData{services, gameData, characterData};
  CharacterModule character{services, gameData, characterData, dressingData};
  Owned<Group> roomGroup;
  ParentChar* parentChar = nullptr;

private:
  void dressUp(const Casting& casting);
};

}  // namespace jumblix

/*
 * Sets characters up in one room after another on the same stage. Entering a room first leaves the
 * old one and replaces its group, then applies the casting, and only then loads the character, so
 * that the view is built with the new weight and clothes.
 */
#include "rig_sheet/studio.hpp"

#include "platform/display/stage.hpp"

namespace jumblix {
namespace {

constexpr PerSize<double> weights{0, maxWeight / 2, maxWeight};

}  // namespace

Studio::Studio(RuntimeOptions options)
    : Driver(std::move(options)),
      gameData(platform.files, {.charIDs = {charNum(CharID::char7)}, .sportIDs = {"running"}}),
      characterData(platform.files, {}, 0) {
  services.sounds.initSounds();
}

CharView& Studio::enter(RoomID room, const Casting& casting) {
  character.pause();
  character.insertChars();
  roomGroup = platform.stage.root().addGroup("room");
  dressUp(casting);

  gameData.setGameSceneName(room);
  character.init();
  dressingData.init();
  parentChar = &character.loadCharacter({.group = roomGroup.get(), .scaleSide = 1});
  return parentChar->setActive(casting.side);
}

// The weight is set while no view is loaded, so that none wobbles in a room that has gone.
void Studio::dressUp(const Casting& casting) {
  gameData.setCurCharID(charNum(casting.id));
  // Only a change of size calls for destroying the loaded character; a change of clothes alone
  // does not.
  if (characterData.record(casting.id).size() != casting.size) {
    character.destroy();
    bringToSize(casting.size);
  }
  for (const ClothesArea area : {ClothesArea::tops, ClothesArea::pants}) {
    if (casting.outfit) characterData.setWorn(casting.id, area, *casting.outfit);
  }
}

// Works on the current character, which must be set beforehand. changeWeight takes an amount and a
// direction, so going from 30 to 0 is passed as 30 down.
void Studio::bringToSize(SizeClass size) {
  const CharID id = currentCharID(gameData);
  const double gain = weights[sizeIndex(size)] - characterData.record(id).weight;
  characterData.changeWeight(id, std::abs(gain), gain > 0 ? WeightChange::up : WeightChange::down);
}

}  // namespace jumblix

/*
 * Owns the characters' records, fills them from the save files at the start, and writes a
 * character's file when a saved value changes. Most setters go through change, which compares,
 * stores and saves; hunger goes around it because it is not saved. The order of charactersPool
 * decides who is won next and who can be hungry from the start.
 */
#include "characters/character_data.hpp"

#include <algorithm>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "shell/game_data.hpp"
#include "shell/saved_values.hpp"

namespace jumblix {
namespace {

// Entries must stand in the order of charIndex, because record and edit look them up by it. The
// two that start unlocked are the first two of charactersPool.
PerCharacter<CharRecord> defaultRecords() {
  return {{
      {.id = CharID::char1, .skinColor = 2},
      {.id = CharID::char2, .skinColor = 3},
      {.id = CharID::char4, .unlocked = true},
      {.id = CharID::char5, .weight = 50},
      {.id = CharID::char7, .skinColor = 2, .unlocked = true},
      {.id = CharID::char8, .weight = 86, .lightFrontHand = true},
  }};
}

}  // namespace

std::string CharacterData::fileName(CharID id) {
  return fmt::format("charData_{:02}.json", charNum(id));
}

CharID currentCharID(const GameData& gameData) {
  // A number that fits no character gives the first of the pool, char7.
  return charIDFromNum(gameData.getCurCharID()).value_or(charactersPool.front());
}

CharacterData::CharacterData(Files& files, const std::vector<std::string>& sportIDs,
                             int maxStarsPerSport)
    : files_(files), maxStarsPerSport_(maxStarsPerSport), records_(defaultRecords()) {
  for (const CharID id : charactersPool) {
    // The zeros must be in before restore, which accepts stars only for sports that the record
    // already has.
    for (const std::string& sportID : sportIDs) edit(id).stars[sportID] = 0;
    if (!restore(edit(id), readSaveFile(files_, fileName(id)), maxStarsPerSport_)) {
      // Writes the repaired record back: the good values from the file, defaults for the rest.
      savePersistentData(id);
    }
  }
  for (const CharID id : charactersPool) {
    // Stops at the first locked character, so that one and all after it in the pool start without
    // a hunger flag.
    if (!record(id).unlocked) break;
    edit(id).isHungry = false;
  }
}

template <class Field, class Value>
void CharacterData::change(CharID id, Field& field, Value value, Save when) {
  // An equal value is not written either. After a change with Save::later, setting the same value
  // with Save::now saves nothing; call savePersistentData.
  if (field == value) return;
  field = value;
  if (when == Save::now) savePersistentData(id);
}

void CharacterData::setWorn(CharID id, ClothesArea area, int clothID) {
  if (area == ClothesArea::tops) change(id, edit(id).tops, clothID);
  if (area == ClothesArea::pants) change(id, edit(id).pants, clothID);
}

void CharacterData::setSkinColor(CharID id, int index, Save when) {
  if (record(id).skinColor) change(id, edit(id).skinColor, index, when);
}

void CharacterData::setColorUpDown(CharID id, int steps, Save when) {
  const auto index = record(id).skinColor;
  if (!index) return;
  const int count = getNumColors();
  // Works from 0 and goes back to 1 at the end. Adding count keeps a negative step from giving a
  // negative remainder: with 6 colours, one step down from 1 is (0 - 1 + 6) % 6 + 1 = 6.
  setSkinColor(id, (*index - 1 + steps % count + count) % count + 1, when);
}

void CharacterData::setHungry(CharID id, bool hungry) {
  if (record(id).isHungry.has_value()) edit(id).isHungry = hungry;
}

double CharacterData::changeWeight(CharID id, double amount, WeightChange direction) {
  const bool gains = direction == WeightChange::up;
  // A gain of 5 at 98 stops at 100.
  const double weight = std::clamp(record(id).weight + (gains ? amount : -amount), 0.0, maxWeight);
  change(id, edit(id).weight, weight);
  // Set directly, not through setHungry, so a newly won character gets its hunger flag with its
  // first meal.
  if (gains) edit(id).isHungry = false;
  // Comes after the weight is stored, so the callback sees the new size.
  checkSize_();
  return weight;
}

std::optional<int> CharacterData::getNumStars(CharID id, std::string_view sportID) const {
  const auto& stars = record(id).stars;
  const auto found = stars.find(sportID);
  return found == stars.end() ? std::nullopt : std::optional(found->second);
}

void CharacterData::setNumStars(CharID id, std::string_view sportID, int stars) {
  auto& best = edit(id).stars;
  const auto found = best.find(sportID);
  // Sports without an entry are passed over.
  if (found != best.end() && stars > found->second) change(id, found->second, stars);
}

StarTotal CharacterData::getTotalNumStars(CharID id) const {
  StarTotal total;
  for (const auto& [sportID, stars] : record(id).stars) {
    total.won += stars;
    total.possible += maxStarsPerSport_;
  }
  return total;
}

std::optional<CharID> CharacterData::unlockCharacter() {
  for (const CharID id : charactersPool) {
    if (record(id).unlocked) continue;
    change(id, edit(id).unlocked, true);
    return id;
  }
  return std::nullopt;
}

void CharacterData::savePersistentData(CharID id) {
  writeSaveFile(files_, fileName(id), toJson(record(id)));
}

}  // namespace jumblix

/*
 * Holds the player's choices and progress, and copies the saved part to a JSON file. The
 * constructor sets defaults and lays the file's values over them through restore, which checks
 * each one before taking it. Setters of saved values go through change, which writes the whole
 * file when the value differs. Values kept for the session alone skip that step.
 */
#include "shell/game_data.hpp"

#include <algorithm>
#include <array>
#include <limits>

#include <nlohmann/json.hpp>

#include "shell/saved_values.hpp"

namespace jumblix {
namespace {

constexpr std::array unlockCycle{ItemType::food, ItemType::food, ItemType::food,
                                 ItemType::character};
constexpr int cycleLength = unlockCycle.size();

template <class Value, class List>
std::optional<Value> oneOf(std::optional<Value> value, const List& list) {
  return value && std::ranges::find(list, *value) != list.end() ? value : std::nullopt;
}

/// 0 and fractions are accepted but name no place in the cycle, which would cost a prize.
std::optional<int> cyclePositionOf(const Json& value) {
  if (!numberWithin(value, 0, cycleLength)) return std::nullopt;
  return wholeNumberWithin(value, 1, cycleLength).value_or(1);
}

std::string_view nameOf(FoodMode mode) {
  return mode == FoodMode::veg ? "veg" : "all";
}

std::optional<FoodMode> foodModeOf(const Json& value) {
  for (const FoodMode mode : {FoodMode::all, FoodMode::veg}) {
    // Compares with the names that save writes, so the two directions cannot drift apart.
    if (textOf(value) == nameOf(mode)) return mode;
  }
  return std::nullopt;
}

}  // namespace

// params.sportIDs needs at least one entry, or at(0) throws.
GameData::GameData(Files& files, const GameDataParams& params)
    : files_(files), sportToPlay_(params.sportIDs.at(0)), isMusicEnabled_(params.musicEnabled) {
  // A refused value ends restore early, and the file is then rewritten with what was kept plus the
  // defaults.
  if (!restore(readSaveFile(files_, fileName), params)) save();
}

ItemType GameData::getItemTypeToUnlock() const {
  // cyclePosition_ stays within 1 to 4, so the index is 0 to 3 and position 4 gives the character.
  return unlockCycle.at(cyclePosition_ - 1);
}

void GameData::stepNumSportsPlayed() {
  // 3 becomes 4, and 4 becomes 4 % 4 + 1 = 1.
  change(cyclePosition_, cyclePosition_ % cycleLength + 1);
}

/// The keys before the first bad one are kept; those after it are not looked at.
bool GameData::restore(const Json& saved, const GameDataParams& params) {
  const auto charID =
      wholeNumberWithin(member(saved, "curCharID"), 1, std::numeric_limits<int>::max());
  return take(curCharID_, oneOf(charID, params.charIDs)) &&
         take(sportToPlay_, oneOf(textOf(member(saved, "sportToPlay")), params.sportIDs)) &&
         take(cyclePosition_, cyclePositionOf(member(saved, "numSportsPlayed"))) &&
         take(foodMode_, foodModeOf(member(saved, "foodMode"))) &&
         take(skipDemo_, flagOf(member(saved, "skipDemo"))) &&
         take(isMusicEnabled_, flagOf(member(saved, "isMusicEnabled"))) &&
         take(isGameCompleteOnce_, flagOf(member(saved, "isGameCompleteOnce")));
}

void GameData::save() {
  writeSaveFile(files_, fileName,
                {{"curCharID", curCharID_},
                 {"sportToPlay", sportToPlay_},
                 {"numSportsPlayed", cyclePosition_},
                 {"foodMode", nameOf(foodMode_)},
                 {"skipDemo", skipDemo_},
                 {"isMusicEnabled", isMusicEnabled_},
                 {"isGameCompleteOnce", isGameCompleteOnce_}});
}

}  // namespace jumblix

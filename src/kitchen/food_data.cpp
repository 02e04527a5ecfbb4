/*
 * Keeps the set of open foods and combines it with the catalogue into what the fridge shows.
 * Construction opens the starting foods, then adds those of the save file; winning a prize opens
 * one more and saves the set again. The fridge list is built afresh at each call for the present
 * food mode, while one open set serves both modes. Eating turns a share of a food into weight and
 * passes that to the current character's data.
 */
#include "kitchen/food_data.hpp"

#include <algorithm>
#include <array>
#include <map>

#include <nlohmann/json.hpp>

#include "characters/character_data.hpp"
#include "platform/device/device.hpp"
#include "shell/game_data.hpp"
#include "shell/saved_values.hpp"

namespace jumblix {
namespace {

/// By the number of foods on the shelf.
constexpr std::array<std::array<double, 4>, 4> bagPlaces{
    {{0}, {-120, 120}, {-190, 0, 190}, {-232, -78, 78, 232}}};

double bagXOf(const FridgeFood& food) {
  // Both counts start at 1: the second of three foods reads row 2, column 1 and gets 0, the third
  // gets 190. A shelf with more foods than the table has rows falls back to the food's own x.
  if (food.totalInShelf > std::ssize(bagPlaces)) return food.x;
  return bagPlaces.at(food.totalInShelf - 1).at(food.placeInShelf - 1);
}

}  // namespace

double getAddedWeight(std::string_view foodID, double percentage) {
  const FoodKind* food = findFood(foodID);
  return food ? food->addsWeight() * percentage : 0;
}

FoodData::FoodData(const Platform& platform, const GameData& gameData, CharacterData& characterData)
    : platform_(platform), gameData_(gameData), characterData_(characterData) {
  for (const FoodKind& food : foodCatalogue()) {
    if (food.unlocked) open_.insert(food.id);
  }
  // The starting foods must be open by now, because restore measures the length of the saved list
  // against them.
  if (!restore(readSaveFile(platform_.files, fileName))) save();
}

std::vector<FridgeFood> FoodData::getFoods() const {
  std::vector<FridgeFood> foods;
  std::map<int, int> numOnShelf;
  for (const FoodKind& kind : foodCatalogue()) {
    const auto place = gameData_.getFoodMode() == FoodMode::veg ? kind.vegPlace : kind.place;
    if (!place) continue;
    foods.push_back({.kind = &kind,
                     .shelf = place->shelf,
                     .x = place->x,
                     .placeInShelf = ++numOnShelf[place->shelf],
                     .unlocked = open_.contains(kind.id)});
  }
  // A shelf's total is known only after the whole catalogue has been walked, and bagXOf needs it,
  // hence a second pass.
  for (FridgeFood& food : foods) {
    food.totalInShelf = numOnShelf[food.shelf];
    food.bagX = bagXOf(food);
  }
  return foods;
}

int FoodData::getFridgeNumShelves() const {
  return std::ranges::max(getFoods(), {}, &FridgeFood::shelf).shelf;
}

std::optional<FoodPrize> FoodData::unlockFood() {
  const auto foods = getFoods();
  const auto locked = std::ranges::find(foods, false, &FridgeFood::unlocked);
  if (locked == foods.end()) return std::nullopt;

  const FoodKind& won = *locked->kind;
  open_.insert(won.id);
  save();
  return FoodPrize{won.id, won.popScale * (platform_.device.usesHalfSizeArt() ? 2 : 1)};
}

Consumed FoodData::foodConsumed(std::string_view foodID, double percentage) {
  return foodConsumed(getAddedWeight(foodID, percentage));
}

Consumed FoodData::foodConsumed(double weightConsumed) {
  const CharID eater = currentCharID(gameData_);
  if (weightConsumed > 0) characterData_.changeWeight(eater, weightConsumed, WeightChange::up);
  return {characterData_.record(eater).weight, weightConsumed};
}

/// The foods named before the first bad entry stay open.
bool FoodData::restore(const Json& saved) {
  if (!saved.is_array() || saved.size() < open_.size() || saved.size() > foodCatalogue().size()) {
    return false;
  }
  for (const Json& entry : saved) {  // NOLINT(readability-use-anyofallof): it opens as it goes
    const FoodKind* food = findFood(textOf(entry).value_or(""));
    if (!food) return false;
    // The set holds views, so it takes the catalogue's id; a view of the entry's text would depend
    // on the life of the parsed JSON.
    open_.insert(food->id);
  }
  return true;
}

void FoodData::save() {
  Json ids = Json::array();
  for (const FoodKind& food : foodCatalogue()) {
    if (open_.contains(food.id)) ids.push_back(food.id);
  }
  writeSaveFile(platform_.files, fileName, ids);
}

}  // namespace jumblix

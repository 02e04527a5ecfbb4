#pragma once

#include <set>
#include <string_view>

#include "kitchen/food_catalogue.hpp"
#include "platform/files/json.hpp"
#include "platform/platform.hpp"

namespace jumblix {

class CharacterData;
class GameData;

/// A food as the fridge of the present food mode shows it.
struct FridgeFood {
  const FoodKind* kind = nullptr;
  int shelf = 1;
  double x = 0;
  int placeInShelf = 1;  ///< From 1, in catalogue order.
  int totalInShelf = 1;
  double bagX = 0;  ///< Where its paper bag stands while it is locked.
  bool unlocked = false;
};

struct FoodPrize {
  std::string_view id;
  double scale = 1;  ///< Of its picture.
};

struct Consumed {
  double weight = 0;  ///< The character's, afterwards.
  double gain = 0;
};

/// The weight that a share of a food adds; 0 for an id that is no food's.
double getAddedWeight(std::string_view foodID, double percentage = 1);

/// Which foods are open. "foodData.json" is read once, when this is made, and written whenever a
/// food is won.
class FoodData {
public:
  static constexpr std::string_view fileName = "foodData.json";

  FoodData(const Platform& platform, const GameData& gameData, CharacterData& characterData);

  /// The foods of the present food mode, in catalogue order.
  std::vector<FridgeFood> getFoods() const;
  int getFridgeNumShelves() const;

  /// Opens the first locked food of the present food mode, if there is one.
  std::optional<FoodPrize> unlockFood();

  /// The current character has eaten a share of a food, or has drunk this much weight.
  Consumed foodConsumed(std::string_view foodID, double percentage = 1);
  Consumed foodConsumed(double weightConsumed);

private:
  bool restore(const Json& saved);
  void save();

  const Platform& platform_;
  const GameData& gameData_;
  CharacterData& characterData_;
  std::set<std::string_view> open_;
};

}  // namespace jumblix

#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <variant>

#include "characters/ids.hpp"
#include "shell/room.hpp"

namespace jumblix {
class CharacterData;
class Files;
class GameData;
class SportsData;
struct SportRecord;
}  // namespace jumblix

namespace jumblix::sports {

struct WonFood {
  std::string_view sheet;  ///< The path of its picture,
  std::string_view id;     ///< and its frame there.
  double popScale = 1;
};

using Prize = std::variant<WonFood, CharID>;

/// All that a finished sport may change.
struct SavedGame {
  Files& files;
  GameData& gameData;
  SportsData& sportsData;
  CharacterData& characterData;
  /// Opens the next food, if one is left.
  std::function<std::optional<WonFood>()> unlockFood;
};

struct Outcome {
  const SportRecord* opened = nullptr;
  std::optional<Prize> prize;
  std::optional<ReviewRequest> review;
};

/// Keeps the books of one visit: stars, open sports, prizes and hunger.
class SportCompletion {
public:
  explicit SportCompletion(SavedGame saved);

  Outcome record(const SportRecord& sport, int stars);
  bool isHungry() const { return isHungry_; }

private:
  Outcome keepBooks(const SportRecord& sport, int stars);
  std::optional<ReviewRequest> decideReview(int stars);
  void countTowardsHunger();
  std::optional<Prize> winPrize();

  SavedGame saved_;
  CharID charID_;
  bool isHungry_;
  int numFinished_ = 0;
};

}  // namespace jumblix::sports

#pragma once

#include <bitset>
#include <string_view>

#include "platform/files/json.hpp"
#include "platform/platform.hpp"
#include "sports/sport_catalogue.hpp"

namespace jumblix {

class GameData;

/// What finishing a sport led to.
struct SportUnlock {
  const SportRecord* opened = nullptr;
  bool allUnlocked = false;  ///< Already before it was finished.

  bool winsPrize() const { return opened || allUnlocked; }
};

/// Which sports are open. "sportsData.json" is read once, when this is made, and written whenever
/// a sport opens. It holds the sports up to the first closed one.
class SportsData {
public:
  static constexpr std::string_view fileName = "sportsData.json";

  SportsData(const Platform& platform, GameData& gameData);

  /// Opens the sport after the one that was just finished, if that was the last open one.
  SportUnlock unlockSport(std::string_view finishedID);
  /// Also counts as having completed the game.
  void forceUnlockAllSports();

  /// Both are false for an id that is no sport's. The last sport counts as having an open next.
  bool isSportUnlocked(std::string_view id) const;
  bool isNextSportUnlocked(std::string_view id) const;
  bool isAllSportsUnlocked() const { return open_.all(); }
  int getNumSportsUnlocked() const { return static_cast<int>(open_.count()); }

  /// Its place in the catalogue, from 1. An id that is no sport's gives a warning and 1.
  int getSportNumByName(std::string_view id) const;

private:
  std::size_t numOpenInARow() const;
  bool restore(const Json& saved);
  void save();

  const Platform& platform_;
  GameData& gameData_;
  std::bitset<numSports> open_;
};

}  // namespace jumblix

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/files/json.hpp"
#include "shell/room_id.hpp"

namespace jumblix {

enum class FoodMode { all, veg };

/// What a finished sport wins.
enum class ItemType { food, character };

/// What the saved choices need to know of the modules above the shell.
struct GameDataParams {
  std::vector<int> charIDs;
  std::vector<std::string> sportIDs;  ///< The first is the sport to start with.
  bool musicEnabled = true;
};

/// The player's game-wide choices and progress. "gameData.json" is read once, when this is made,
/// and written whenever a saved value changes.
class GameData {
public:
  static constexpr std::string_view fileName = "gameData.json";

  GameData(Files& files, const GameDataParams& params);

  /// Always the number of one of the characters.
  int getCurCharID() const { return curCharID_; }
  void setCurCharID(int id) { change(curCharID_, id); }

  /// Always the id of a sport.
  const std::string& getSportToPlay() const { return sportToPlay_; }
  void setSportToPlay(std::string_view id) { change(sportToPlay_, id); }

  /// Three foods, then a character, and round again.
  ItemType getItemTypeToUnlock() const;
  void stepNumSportsPlayed();

  FoodMode getFoodMode() const { return foodMode_; }
  void setFoodMode(FoodMode mode) { change(foodMode_, mode); }

  bool getSkipDemo() const { return skipDemo_; }
  void setSkipDemo(bool skip) { change(skipDemo_, skip); }

  bool getIsMusicEnabled() const { return isMusicEnabled_; }
  void setIsMusicEnabled(bool enabled) { change(isMusicEnabled_, enabled); }

  bool getGameCompleteOnce() const { return isGameCompleteOnce_; }
  void setGameCompleteOnce() { change(isGameCompleteOnce_, true); }

  // The rest is forgotten when the game ends.

  /// The room that the game scene shows, or will show next.
  RoomID getGameSceneName() const { return room_; }
  void setGameSceneName(RoomID room) { room_ = room; }

  int getColorChangesAppSession() const { return colorChanges_; }
  int incrementColorChangesAppSession() { return ++colorChanges_; }
  int getHelpColorTimesAppSession() const { return helpColorTimes_; }
  int incrementHelpColorTimesAppSession() { return ++helpColorTimes_; }

private:
  template <class Field, class Value>
  void change(Field& field, const Value& value) {
    if (field == value) return;
    field = value;
    save();
  }
  bool restore(const Json& saved, const GameDataParams& params);
  void save();

  Files& files_;
  int curCharID_ = 7;
  std::string sportToPlay_;
  int cyclePosition_ = 1;
  FoodMode foodMode_ = FoodMode::all;
  bool skipDemo_ = false;
  bool isMusicEnabled_;
  bool isGameCompleteOnce_ = false;

  RoomID room_ = RoomID::dressing;
  int colorChanges_ = 0;
  int helpColorTimes_ = 0;
};

}  // namespace jumblix

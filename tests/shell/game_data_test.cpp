/*
 * Checks how GameData keeps progress in a JSON save. A test stores a save or leaves it absent,
 * constructs GameData on the same files, then compares the stored JSON or counts the writes.
 * Loading rewrites a missing or damaged save, so the stored JSON shows which values were accepted.
 */
#include "shell/game_data.hpp"

#include "support/platform_test.hpp"
#include "support/save_files.hpp"

namespace jumblix {
namespace {

constexpr std::string_view file = "gameData.json";

const Json defaults = Json::parse(R"({"curCharID": 7, "sportToPlay": "running",
    "numSportsPlayed": 1, "foodMode": "all", "skipDemo": false, "isMusicEnabled": true,
    "isGameCompleteOnce": false})");
// Differs from the defaults in all seven keys, so a comparison shows for each one whether the
// saved value survived.
const Json progress = Json::parse(R"({"curCharID": 4, "sportToPlay": "bike",
    "numSportsPlayed": 4, "foodMode": "veg", "skipDemo": true, "isMusicEnabled": false,
    "isGameCompleteOnce": true})");

class GameDataTest : public PlatformTest {
protected:
  GameData load() { return GameData(files, {.charIDs = {4, 7}, .sportIDs = {"running", "bike"}}); }
  GameData loadWith(const char* key, const Json& value) {
    Json content = progress;
    content[key] = value;
    putSave(files, file, content.dump());
    return load();
  }

  Files& files = platform.files;
};

TEST_F(GameDataTest, WritesDefaultsAtFirstAndThenOnlyChanges) {
  GameData data = load();
  EXPECT_EQ(saved(files, file), defaults);
  EXPECT_EQ(numWrites(files, file), 1);

  // These calls repeat defaults or set the scene name, which has no key in the save, so the count
  // since the last check stays 0.
  data.setCurCharID(7);
  data.setFoodMode(FoodMode::all);
  data.setGameSceneName(RoomID::kitchen);
  EXPECT_EQ(numWrites(files, file), 0);

  data.setCurCharID(4);
  data.setSportToPlay("bike");
  data.setFoodMode(FoodMode::veg);
  data.setSkipDemo(true);
  data.setIsMusicEnabled(false);
  data.setGameCompleteOnce();
  for (int step = 0; step < 3; ++step) data.stepNumSportsPlayed();
  EXPECT_EQ(saved(files, file), progress);
}

TEST_F(GameDataTest, TheFirstBadKeyDiscardsTheLaterOnes) {
  const std::vector<std::pair<const char*, Json>> badValuesInOrder{{"curCharID", 3},
                                                                   {"sportToPlay", "chess"},
                                                                   {"numSportsPlayed", 5},
                                                                   {"foodMode", "meat"},
                                                                   {"skipDemo", "true"},
                                                                   {"isMusicEnabled", 0},
                                                                   {"isGameCompleteOnce", nullptr}};

  // Keys before the bad one keep their progress and the rest become defaults. With foodMode bad,
  // the first three stay 4, bike and 4. The list must follow the order in which loading checks the
  // keys.
  Json expected = defaults;
  for (const auto& [key, value] : badValuesInOrder) {
    loadWith(key, value);
    EXPECT_EQ(saved(files, file), expected) << key;
    expected[key] = progress[key];
  }
}

TEST_F(GameDataTest, EveryAcceptedPositionGivesThreeFoodsAndThenACharacter) {
  for (const double position : {0.0, 1.0, 2.5}) {
    GameData data = loadWith("numSportsPlayed", position);
    EXPECT_EQ(numWrites(files, file), 0);
    // prize % 4 is zero for 4 and 8 only, so those are characters wherever the loaded position
    // stood.
    for (int prize = 1; prize <= 8; ++prize) {
      EXPECT_EQ(data.getItemTypeToUnlock(), prize % 4 ? ItemType::food : ItemType::character);
      data.stepNumSportsPlayed();
    }
  }
}

TEST_F(GameDataTest, ASaveLargerThanAnyTheGameWritesIsDamaged) {
  std::string padded = progress.dump();
  // Trailing spaces leave the JSON valid, so only the one byte over the limit can cause the
  // rejection.
  padded.resize(maxSaveBytes + 1, ' ');
  putSave(files, file, padded);
  load();
  EXPECT_EQ(saved(files, file), defaults);
}

}  // namespace
}  // namespace jumblix

/*
 * Checks which foods the fridge offers, in which order they are won, how the saved list is
 * restored and what eating adds to the weight. Each `load` builds a new `FoodData` on the same
 * files and game data, so a second call sees what the first one saved, as after a restart. The
 * last test needs no platform and checks the catalogue itself.
 */
#include "kitchen/food_data.hpp"

#include "characters/character_data.hpp"
#include "shell/game_data.hpp"
#include "support/platform_test.hpp"
#include "support/save_files.hpp"

namespace jumblix {
namespace {

constexpr std::string_view file = "foodData.json";

class FoodDataTest : public PlatformTest {
protected:
  FoodData load() { return FoodData(platform, gameData, characters); }

  Files& files = platform.files;
  GameData gameData{files, {.charIDs = {7}, .sportIDs = {"running"}}};
  CharacterData characters{files, {}, 3};
};

TEST_F(FoodDataTest, TheVegetarianFridgeHasItsOwnShelves) {
  const FoodData data = load();
  EXPECT_EQ(data.getFoods().size(), 46);
  EXPECT_EQ(data.getFridgeNumShelves(), 21);

  // `data` was built before the switch, so its getters must look up the mode on each call.
  gameData.setFoodMode(FoodMode::veg);
  const auto foods = data.getFoods();
  EXPECT_EQ(foods.size(), 36);
  EXPECT_EQ(data.getFridgeNumShelves(), 17);
  const FridgeFood& biscuit = foods.at(4);
  EXPECT_EQ(biscuit.kind->id, "biscuit");
  EXPECT_EQ(std::tie(biscuit.shelf, biscuit.x, biscuit.bagX), std::tuple(4, 155, -120));
}

TEST_F(FoodDataTest, FoodsSkippedInVegetarianModeAreWonFirstAfterwards) {
  gameData.setFoodMode(FoodMode::veg);
  FoodData data = load();
  EXPECT_EQ(data.unlockFood()->id, "pepper-red");
  while (data.unlockFood()) continue;
  // With 38 of the 46 foods saved, eight are left that this mode passed over; `cheese` is the
  // first of them once all foods count.
  EXPECT_EQ(saved(files, file).size(), 38);

  gameData.setFoodMode(FoodMode::all);
  EXPECT_EQ(load().unlockFood()->id, "cheese");
}

TEST_F(FoodDataTest, ARefusedFileKeepsOnlyWhatCameBeforeItsFault) {
  // Building the data is enough to write the starting list, which the cases below extend.
  load();
  const Json initial = saved(files, file);
  ASSERT_EQ(initial.size(), 11);
  const auto followedBy = [&initial](const Json& more) {
    Json ids = initial;
    ids.insert(ids.end(), more.begin(), more.end());
    return ids;
  };
  // One id is fewer than the 11 to start with, and 47 are more than the 46 foods: both give the
  // starting list. In the third case the number 3 is the fault, so `cake` before it stays and
  // `corn` after it goes.
  const std::vector<std::pair<Json, Json>> cases{
      {Json::array({"cake"}), initial},
      {std::vector<std::string>(47, "cake"), initial},
      {followedBy({"cake", 3, "corn"}), followedBy(Json::array({"cake"}))}};

  for (const auto& [before, after] : cases) {
    putSave(files, file, before.dump());
    load();
    EXPECT_EQ(saved(files, file), after) << before;
  }
}

TEST_F(FoodDataTest, APieceAddsItsShareOfTheWeight) {
  FoodData data = load();
  EXPECT_DOUBLE_EQ(data.foodConsumed("chocolate", 0.5).weight, 1 + 4.125);
  // Half a chocolate added 4.125 to the initial 1; an unknown food adds nothing, so the total
  // stays.
  EXPECT_DOUBLE_EQ(data.foodConsumed("stone").weight, 1 + 4.125);
}

TEST(FoodCatalogueTest, EveryCharacterHasAReactionToEveryCookedFood) {
  for (const FoodKind& food : foodCatalogue()) {
    for (const CharID id : allCharIDs) EXPECT_FALSE(food.reactCooked.of(id).empty()) << food.id;
  }
  EXPECT_EQ(findFood("fish")->reactBlended.of(CharID::char8), ReactionList{Reaction::like});
  EXPECT_EQ(findFood("apple")->reactCooked.of(CharID::char2), ReactionList{Reaction::neutral});
}

}  // namespace
}  // namespace jumblix

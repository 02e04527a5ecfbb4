#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/app.hpp"
#include "characters/character_data.hpp"
#include "kitchen/food_data.hpp"
#include "shell/game_data.hpp"
#include "sports/room/sport_completion.hpp"
#include "sports/sport_catalogue.hpp"
#include "sports/sports_data.hpp"
#include "support/platform_test.hpp"
#include "support/save_files.hpp"

namespace jumblix {
namespace {

GameDataParams gameDataParams() {
  GameDataParams params{.sportIDs = getSportIDs()};
  for (const CharID id : allCharIDs) params.charIDs.push_back(charNum(id));
  return params;
}

/// What a start of the game reads from a folder, and the books of a visit to the sports room.
class Start {
  TestPlatform driver_;

public:
  explicit Start(const std::string& folder)
      : driver_([&folder](RuntimeOptions& options) {
          options.profile.folders.documents = folder;
          options.profile.folders.saves = saveNames();
        }) {}

  Files& files = driver_.platform.files;

  /// Lunges, the newest open sport, with three stars.
  void win() { completion_.record(*findSport("lunges"), 3); }

  /// What a win changes, as the folder holds it.
  Json tally() const {
    int prizes = static_cast<int>(saved(files, "foodData.json").size());
    for (const CharID id : allCharIDs) {
      prizes += saved(files, fmt::format("charData_{:02}.json", charNum(id)))["unlocked"] == true;
    }
    const Json game = saved(files, "gameData.json");
    return {{"open sports", saved(files, "sportsData.json").size()},
            {"prizes", prizes},
            {"cycle", game["numSportsPlayed"]},
            {"to play", game["sportToPlay"]},
            {"stars", saved(files, "charData_07.json")["stars"]["lunges"]}};
  }

private:
  GameData gameData_{files, gameDataParams()};
  CharacterData characterData_{files, getSportIDs(), maxStarsPerSport};
  FoodData foodData_{driver_.platform, gameData_, characterData_};
  SportsData sportsData_{driver_.platform, gameData_};
  sports::SportCompletion completion_{{files, gameData_, sportsData_, characterData_, [this] {
                                         const auto food = foodData_.unlockFood();
                                         return food
                                                    ? std::optional(sports::WonFood{.id = food->id})
                                                    : std::nullopt;
                                       }}};
};

/// Lunges are the newest open sport, and the prize that is due is at this place of the cycle.
Json prepare(const std::string& folder, int cycle) {
  Start start(folder);
  std::vector<std::string> open = getSportIDs();
  open.erase(std::ranges::find(open, "lunges") + 1, open.end());
  putSave(start.files, "sportsData.json", Json(open).dump());
  putSave(start.files, "gameData.json",
          Json{{"curCharID", 7},
               {"sportToPlay", "lunges"},
               {"numSportsPlayed", cycle},
               {"foodMode", "all"},
               {"skipDemo", false},
               {"isMusicEnabled", true},
               {"isGameCompleteOnce", false}}
              .dump());
  return start.tally();
}

TEST(WonSport, AStopBetweenAnyTwoSavesCostsNoPrizeAndDoublesNone) {
  for (const int cycle : {3, 4}) {  // A food is due, then a character.
    for (int saves = 0; saves <= 8; ++saves) {
      const TemporaryFolder folder;
      Json whole = prepare(folder.path(), cycle);
      whole["open sports"] = whole["open sports"].get<int>() + 1;
      whole["prizes"] = whole["prizes"].get<int>() + 1;
      whole["cycle"] = cycle % 4 + 1;
      whole["to play"] = "shoulder_press";
      whole["stars"] = 3;

      {
        Start stopped(folder.path());
        stopped.files.stopSavingAfter(saves);
        stopped.win();
      }
      Start next(folder.path());
      // Until the next sport has opened, the child can play again for the prize.
      if (next.tally()["open sports"] != whole["open sports"]) next.win();
      EXPECT_EQ(next.tally(), whole) << "stopped after " << saves << " saves at cycle " << cycle;
    }
  }
}

}  // namespace
}  // namespace jumblix

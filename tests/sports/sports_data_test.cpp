/*
 * Checks which sports are open after wins and after loading a damaged save. Progress is a row in
 * the order of getAllSports, where winning the last open sport opens the next.
 */
#include "sports/sports_data.hpp"

#include "shell/game_data.hpp"
#include "support/platform_test.hpp"
#include "support/save_files.hpp"

namespace jumblix {
namespace {

constexpr std::string_view file = "sportsData.json";

class SportsDataTest : public PlatformTest {
protected:
  // Builds a new object from the files, so it shows what was really saved rather than what data
  // holds in memory.
  SportsData load() { return SportsData(platform, gameData); }

  Files& files = platform.files;
  GameData gameData{files, {.charIDs = {7}, .sportIDs = getSportIDs()}};
};

TEST_F(SportsDataTest, OnlyTheLastOpenSportOpensTheNext) {
  SportsData data = load();
  EXPECT_FALSE(data.unlockSport("bike").winsPrize());

  const auto sports = getAllSports();
  for (std::size_t i = 0; i + 1 < sports.size(); ++i) {
    // Winning sport 0 opens sport 1, which makes 2 open, hence i + 2. The same win again opens
    // nothing, as that sport is no longer the last.
    EXPECT_EQ(data.unlockSport(sports[i].id).opened, &sports[i + 1]);
    EXPECT_FALSE(data.unlockSport(sports[i].id).opened);
    EXPECT_EQ(load().getNumSportsUnlocked(), i + 2);
  }
  EXPECT_TRUE(data.unlockSport("running").allUnlocked);
}

TEST_F(SportsDataTest, ARefusedFileIsCutToTheSportsThatAreOpenInARow) {
  struct Case {
    const char* content;
    int numOpen;
    std::size_t numSaved;
  };
  // Even an empty list leaves the first sport open. In the last case "chess" ends the row, so
  // "skateboard" behind it is dropped too and 2 remain.
  for (const Case& c : {Case{"[]", 1, 1},
                        {R"({"0": "running"})", 1, 1},
                        {R"(["running", "running"])", 1, 1},
                        {R"(["running", "skiing"])", 2, 1},
                        {R"(["running", "jumping_jacks", "chess", "skateboard"])", 2, 2}}) {
    putSave(files, file, c.content);
    EXPECT_EQ(load().getNumSportsUnlocked(), c.numOpen) << c.content;
    EXPECT_EQ(numWrites(files, file), 1) << c.content;
    EXPECT_EQ(saved(files, file).size(), c.numSaved) << c.content;
  }
}

// The first part is the arrangement's own, song1b, while the score music has no b.
TEST(SportCatalogueTest, AnArrangementSharesItsScoreMusic) {
  const SportSong song = getSportSong(*findSport("trampoline"));
  EXPECT_EQ(song.part1, "song1b.mp3");
  EXPECT_EQ(song.part2, "song1_popup.mp3");
}

}  // namespace
}  // namespace jumblix

/*
 * Loads CharacterData from the files of a test platform and checks what it reads, mends and writes
 * back. Each load() builds a new object over the same files, so a second one in a test stands for
 * a later start that finds what the first has saved. The journal shows whether anything was
 * written, and is taken before a step whose own writes are to be counted.
 */
#include "characters/character_data.hpp"

#include "support/platform_test.hpp"
#include "support/save_files.hpp"

namespace jumblix {
namespace {

using enum CharID;

constexpr std::string_view file = "charData_07.json";

class CharacterDataTest : public PlatformTest {
protected:
  // Two sports of three stars each, so a character can win six at most.
  CharacterData load() { return CharacterData(files, {"running", "bike"}, 3); }

  Files& files = platform.files;
};

TEST_F(CharacterDataTest, TheFilesOfAFirstStartAreTakenBackUnchanged) {
  const CharacterData data = load();
  EXPECT_EQ(data.record(char8).size(), SizeClass::large);
  EXPECT_EQ(saved(files, "charData_08.json"), Json::parse(R"({"id": 8, "weight": 86, "tops": 1,
      "pants": 1, "lightFrontHand": true, "stars": {"running": 0, "bike": 0}, "unlocked": false})"));

  // Drops the entries of the first load, which made the files, so that only the second is judged.
  platform.journal.take();
  load();
  EXPECT_TRUE(platform.journal.take().empty());
}

TEST_F(CharacterDataTest, ABadValueFallsBackAloneAndTheFileIsMended) {
  // Makes the file with its defaults, which are the expected replacements below.
  load();
  const Json defaults = saved(files, file);
  // Every value here is valid, so the one damaged in each round is all there is to mend.
  const Json progress = Json::parse(R"({"id": 7, "weight": 40.5, "tops": 3, "pants": 2,
      "skinColor": 4, "stars": {"running": 3, "bike": 1}, "unlocked": true})");
  const std::vector<std::pair<std::string, Json>> damages{
      {"/id", 4},          {"/weight", 150},      {"/weight", "heavy"}, {"/tops", 0},
      {"/tops", 1.5},      {"/pants", 1e300},     {"/pants", "2"},      {"/skinColor", 2.5},
      {"/skinColor", 5},   {"/stars", 3},         {"/stars/bike", 4},   {"/stars/bike", -1},
      {"/stars/bike", .5}, {"/unlocked", nullptr}};

  for (const auto& [path, value] : damages) {
    // A pointer reaches nested values as well: "/stars/bike" damages one count and must leave
    // "running" at 3.
    const Json::json_pointer key(path);
    Json content = progress;
    content[key] = value;
    putSave(files, file, content.dump());
    load();

    // Only the damaged key goes back to its default. Comparing the whole file shows that the other
    // progress has been kept.
    content[key] = defaults[key];
    EXPECT_EQ(saved(files, file), content) << path << ' ' << value;
  }
}

TEST_F(CharacterDataTest, MissingSportsAndAnOddOpenFlagLeaveTheFileValid) {
  putSave(files, file, R"({"id": 7, "weight": 1, "tops": 1, "pants": 1, "skinColor": 1,
      "stars": {"bike": 2}, "unlocked": 0, "hat": 1})");
  const CharacterData data = load();

  EXPECT_EQ(numWrites(files, file), 0);
  // The file says 0 rather than true or false, yet the character counts as open and nothing is
  // rewritten.
  EXPECT_TRUE(data.record(char7).unlocked);
  EXPECT_EQ(data.getTotalNumStars(char7).won, 2);
  // Counts both sports of load(), 2 x 3, though the file names only the bike.
  EXPECT_EQ(data.getTotalNumStars(char7).possible, 6);
}

TEST_F(CharacterDataTest, WeightIsClampedSetsTheSizeAndAlwaysTellsTheRig) {
  CharacterData data = load();
  std::vector<SizeClass> told;
  data.initFromCharacter({life, [&] { told.push_back(data.record(char7).size()); }});

  // This loss already ends at 0, so the next one changes nothing and must not write, though the
  // rig is still told.
  EXPECT_EQ(data.changeWeight(char7, 10, WeightChange::down), 0);
  platform.journal.take();
  data.changeWeight(char7, 10, WeightChange::down);
  EXPECT_EQ(numWrites(files, file), 0);
  // The weight goes 31.6, 31.7, 68.3, 68.4 and then 118.4, which is cut to 100. Medium thus begins
  // between the first two and large between the next two.
  for (const double gain : {31.6, 0.1, 36.6, 0.1, 50.0}) {
    data.changeWeight(char7, gain, WeightChange::up);
  }

  using enum SizeClass;
  // Two losses and five gains, one entry for each.
  EXPECT_EQ(told, (std::vector{small, small, small, medium, medium, large, large}));
  EXPECT_EQ(saved(files, file)["weight"], 100);
}

TEST_F(CharacterDataTest, StarsOnlyRiseAndColoursGoRoundWithoutSaving) {
  CharacterData data = load();
  data.setNumStars(char7, "bike", 3);
  data.setNumStars(char7, "bike", 2);
  EXPECT_EQ(saved(files, file)["stars"]["bike"], 3);

  // Colours run from 1 to 4 and start at 2 here: 2 + 3 = 5 comes round to 1, 1 - 1 = 0 to 4, 4 + 6
  // = 10 to 2, and 2 - 5 = -3 to 1.
  for (const auto& [steps, index] : {std::pair{3, 1}, {-1, 4}, {6, 2}, {-5, 1}}) {
    data.setColorUpDown(char7, steps, Save::later);
    EXPECT_EQ(data.record(char7).skinColor, index);
  }
  // Still the colour of the start, although the record now has 1, because Save::later leaves the
  // file alone.
  EXPECT_EQ(saved(files, file)["skinColor"], 2);
  data.setSkinColor(char4, 2);
  // This character has no skin colour, and setting one does not give it any.
  EXPECT_FALSE(data.record(char4).skinColor);
}

TEST_F(CharacterDataTest, CharactersAreWonInOrderAndCanGetHungryOnceTheyHaveEaten) {
  CharacterData data = load();
  for (const CharID id : {char2, char8, char5, char1}) EXPECT_EQ(data.unlockCharacter(), id);
  EXPECT_FALSE(data.unlockCharacter());
  // A new load sees the last one won, so the win was saved and not just held in memory.
  EXPECT_TRUE(load().record(char1).unlocked);

  data.setHungry(char2, true);
  EXPECT_FALSE(data.record(char2).hungry());
  // Gaining weight counts as having eaten; the same call to setHungry has an effect only after it.
  data.changeWeight(char2, 1, WeightChange::up);
  data.setHungry(char2, true);
  EXPECT_TRUE(data.record(char2).hungry());
}

}  // namespace
}  // namespace jumblix

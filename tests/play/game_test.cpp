/*
 * Runs the whole game without a screen for one scenario and gives tests the means to steer it.
 * Saved progress is written as JSON into a temporary documents folder, a launch starts a player on
 * that folder, and taps, waits and room changes drive it by what is shown. Quitting reads the
 * player's journal and turns unexpected problems into test failures, so a launch, new progress and
 * the destructor all go through it. Waits and lookups that fail throw, which ends the test even
 * from deep inside a helper.
 */
#include "play/game_test.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "characters/character_data.hpp"
#include "kitchen/food_catalogue.hpp"
#include "platform/scenes/scenes.hpp"
#include "sports/sport_catalogue.hpp"

namespace jumblix {
namespace {

// The catalogue's order decides what is open: everything up to and including the sport to play. If
// that is the third, three ids come back. An unknown sport throws even when all are open.
std::vector<std::string> openSports(const Progress& progress) {
  auto ids = getSportIDs();
  const auto toPlay = std::ranges::find(ids, progress.sport);
  if (toPlay == ids.end()) throw std::invalid_argument("no such sport: " + progress.sport);
  if (!progress.allSports) ids.erase(toPlay + 1, ids.end());
  return ids;
}

/// What it leaves out, the game fills in with the character's defaults.
Json characterFile(int number, const Progress& progress) {
  Json file{{"id", number}};
  const bool current = number == progress.character;
  // The current character is unlocked whatever the flags say. A weight is written for it alone.
  if (current || progress.allCharacters) file["unlocked"] = true;
  if (current && progress.weight) file["weight"] = *progress.weight;
  return file;
}

}  // namespace

GameTest::GameTest() {
  options.profile.folders.documents = documents_.path();
}

GameTest::~GameTest() {
  // Members are destroyed in reverse order, documents_ before game. Without this the player would
  // outlive its folder, and its journal would go unread.
  quit();
}

void GameTest::prepare(const Progress& progress) {
  const Json gameData{{"curCharID", progress.character},
                      {"sportToPlay", progress.sport},
                      {"numSportsPlayed", progress.numSportsPlayed},
                      {"foodMode", progress.vegetarian ? "veg" : "all"},
                      {"skipDemo", progress.skipDemo}};
  Json foods = Json::array();
  for (const FoodKind& food : foodCatalogue()) {
    if (food.unlocked || progress.allFoods) foods.push_back(food.id);
  }

  // Comes before the files are written, so that no running game can write over them.
  quit();
  putFile("gameData.json", gameData.dump());
  putFile("foodData.json", foods.dump());
  putFile("sportsData.json", Json(openSports(progress)).dump());
  for (const CharID id : allCharIDs) {
    // Two digits with a leading zero: character 7 is saved in charData_07.json.
    putFile(fmt::format("charData_{:02}.json", charNum(id)),
            characterFile(charNum(id), progress).dump());
  }
}

void GameTest::putFile(const std::string& name, std::string_view bytes) {
  // The stream is a temporary, closed at the end of the statement, so the file is complete when
  // this returns. Old contents are replaced.
  std::ofstream(documents_.path() + '/' + name, std::ios::binary) << bytes;
}

Json GameTest::savedFile(const std::string& name) const {
  std::ifstream file(documents_.path() + '/' + name, std::ios::binary);
  // A missing file reads as no bytes, which parse no better than broken JSON. Both end as null.
  return parseJson(std::string(std::istreambuf_iterator(file), {})).value_or(Json());
}

std::map<std::string, Json> GameTest::savedFiles() const {
  std::map<std::string, Json> files;
  for (const auto& file : std::filesystem::directory_iterator(documents_.path())) {
    const std::string name = file.path().filename();
    if (name.ends_with(".json")) files[name] = savedFile(name);
  }
  return files;
}

double GameTest::savedWeight() const {
  // Needs a running game with a current character. It throws if that character's file has no
  // weight.
  return savedFile(fmt::format("charData_{:02}.json", *game->state().character)).at("weight");
}

void GameTest::launch() {
  // The new player is built before the pointer lets go of the old one, so without this two games
  // would share the documents for a while.
  quit();
  game = std::make_unique<Player>(options);
}

void GameTest::launchToHome() {
  launch();
  game->wait(800ms);
  game->tap({1024, 768});  // Skips the splash.
  waitFor(SceneID::home);
}

void GameTest::launchInto(RoomID room) {
  launchToHome();
  enterRoom(room);
}

void GameTest::launchInto(RoomID room, const Progress& progress) {
  prepare(progress);
  launchInto(room);
}

// Does nothing without a game, so it may be called at any time and twice in a row. The journal is
// read after the exit, to catch what the exit itself reports, and before the reset destroys it.
void GameTest::quit() {
  if (!game) return;
  game->runtime.exit();
  for (const auto& [time, type, what] : game->journal()) {
    const bool problem = type == Journal::Type::missing ||
                         (type == Journal::Type::log && what.find("ERROR") != std::string::npos);
    const auto mentioned = [&what = what](const std::string& text) {
      return what.find(text) != std::string::npos;
    };
    if (problem && std::ranges::none_of(expectedProblems, mentioned)) {
      ADD_FAILURE() << nameOf(type) << " at " << time.count() << " ms: " << what;
    }
  }
  game.reset();
}

void GameTest::enterRoom(RoomID room) {
  if (isIn(SceneID::home)) tap("play_button.png");
  waitFor(SceneID::sceneSelect);
  tap(nameOf(room));
  waitFor(SceneID::game);
  game->wait(250ms);
}

void GameTest::leaveRoom() {
  tapBackIcon();
  waitFor(SceneID::sceneSelect);
}

// Number and word advance together, so parentLock_3.png is checked against the text for three.
// Asked for another circle, it gives the lowest digit shown that the text does not name.
Point GameTest::gateCircle(bool named) const {
  int number = 0;
  for (const char* word :
       {"one", "two", "three", "four", "five", "six", "seven", "eight", "nine"}) {
    const Node* digit = game->find(fmt::format("parentLock_{}.png", ++number));
    const bool isNamed = game->find(fmt::format("Press and hold the number {}", word)) != nullptr;
    if (digit && isNamed == named) return digit->localToContent();
  }
  throw std::runtime_error("the gate shows no such circle");
}

void GameTest::passGate() {
  game->wait(200ms);
  const Point circle = gateCircle();
  game->down(circle);
  // Longer than the hold that the gate asks for; 2600 ms would be too short.
  game->wait(3s);
  game->up(circle);
}

const Node& GameTest::shown(std::string_view what) const {
  const Node* node = game->find(what);
  if (!node) throw std::runtime_error(fmt::format("\"{}\" is not shown", what));
  return *node;
}

void GameTest::pressBackKey() {
  game->postBackKey();
  // The key is only posted above; this step lets the game handle it.
  game->step();
}

void GameTest::waitUntil(const std::function<bool()>& condition, std::string_view what,
                         Millis limit) {
  if (!game->stepUntil(condition, limit)) {
    throw std::runtime_error(fmt::format("waited in vain for {}", what));
  }
}

void GameTest::waitFor(SceneID scene) {
  waitUntil([&] { return isIn(scene); }, nameOf(scene));
}

bool GameTest::isIn(SceneID scene) const {
  const Scenes& scenes = game->platform.scenes;
  // A scene counts only once the change to it is over, as touches before that may not reach it.
  return scenes.currentName() == nameOf(scene) && !scenes.changing();
}

int GameTest::timesPlayed(std::string_view file) const {
  const auto isIt = [file](const std::string& path) { return path.ends_with(file); };
  // Counts over the whole journal of this game, so a wait for a new sound must compare with an
  // earlier count.
  return static_cast<int>(std::ranges::count_if(game->journaled(Journal::Type::sound), isIt));
}

}  // namespace jumblix

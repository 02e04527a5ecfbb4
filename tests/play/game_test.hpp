#pragma once

#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/files/json.hpp"
#include "player/player.hpp"
#include "shell/room_id.hpp"
#include "shell/scene_id.hpp"

namespace jumblix {

/// What an earlier run left in the documents folder.
struct Progress {
  int character = 7;             ///< The current one.
  std::optional<double> weight;  ///< Its weight.
  bool allCharacters = false;
  bool allFoods = false;
  std::string sport = "running";  ///< The one to play. Those before it are open too.
  bool allSports = false;
  int numSportsPlayed = 1;  ///< At 4 the next prize is a character.
  bool skipDemo = false;
  bool vegetarian = false;
};

/// A scenario: the whole game, played by touches. It fails on any `missing` event and on any logged
/// "ERROR" that it does not expect.
///
///   TEST_F(GameTest, ...) {
///     launchInto(RoomID::sports, {.sport = "bike", .skipDemo = true});
///     tap("replay");
class GameTest : public testing::Test {
protected:
  static constexpr PixelSize wideScreen{1920, 1080};  ///< Full-size art.
  static constexpr PixelSize smallScreen{1280, 720};  ///< Half-size art.

  GameTest();
  ~GameTest() override;

  /// For the next launch.
  RuntimeOptions options = headlessOptions();
  /// Problems that contain one of these texts are no failure.
  std::vector<std::string> expectedProblems;
  /// Null until the first launch.
  std::unique_ptr<Player> game;

  void prepare(const Progress& progress);
  void putFile(const std::string& name, std::string_view bytes);
  /// Null when the file is missing or is not JSON.
  Json savedFile(const std::string& name) const;
  /// All of them, by name.
  std::map<std::string, Json> savedFiles() const;
  /// Of the current character.
  double savedWeight() const;

  /// Each first quits the game that is running. The documents stay.
  void launch();
  void launchToHome();
  void launchInto(RoomID room);
  void launchInto(RoomID room, const Progress& progress);
  void quit();

  /// From the home screen or room selection, until the room's cover has gone.
  void enterRoom(RoomID room);
  /// By the back icon, until room selection has entered.
  void leaveRoom();
  /// On an open parental gate: the circle that its English text names, or another one.
  Point gateCircle(bool named = true) const;
  void passGate();

  /// What Player::find finds. Like the waits, it throws when there is none.
  const Node& shown(std::string_view what) const;
  Point centreOf(std::string_view what) const { return shown(what).contentBounds().centre(); }
  void tap(std::string_view what) { game->tap(centreOf(what)); }
  void tapBackIcon() { tap("backIcon"); }
  void pressBackKey();
  void waitUntil(const std::function<bool()>& condition, std::string_view what, Millis limit = 20s);
  /// Until it has entered.
  void waitFor(SceneID scene);
  bool isIn(SceneID scene) const;

  /// How often a sound whose path ends so has been started.
  int timesPlayed(std::string_view file) const;

private:
  TemporaryFolder documents_;
};

}  // namespace jumblix

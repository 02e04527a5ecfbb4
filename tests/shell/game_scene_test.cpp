/*
 * Checks the order in which a room and the character are told to start, stop and go away as
 * Navigation changes scenes or the game quits. The fixture is itself the character's life cycle,
 * and its room factory makes a TellingRoom, so both append to the one string told. The constructor
 * brings the game to the kitchen, and a test then sends back requests or quits and compares the
 * whole string.
 */
#include "shell/game_scene.hpp"

#include "shell/game_data.hpp"
#include "shell/language.hpp"
#include "shell/menus/parent_lock.hpp"
#include "shell/navigation.hpp"
#include "support/foundation_test.hpp"

namespace jumblix {
namespace {

class TellingRoom : public Room {
public:
  TellingRoom(const RoomCreateParams& params, std::string& told)
      : group_(params.screenGroup.addGroup()), icon_(params.backIcon), told_(told) {}
  ~TellingRoom() override { told_ += "delete "; }

  Group& mainGroup() override { return group_; }
  // Returns true when the room has used up the request. The icon is read before it is reset, so
  // the first request zooms out and the next one, finding the plain arrow, returns false and lets
  // the scene change.
  bool backFunction() override {
    const bool zoomed = icon_.isKitchenBackIconForZoomOut();
    icon_.setKitchenBackIcon(KitchenBackIcon::Kind::backArrow);
    return zoomed;
  }
  void onExitScene() override { told_ += "exit "; }
  void destroy() override { told_ += "destroy "; }

private:
  Group& group_;
  KitchenBackIcon& icon_;
  std::string& told_;
};

class GameSceneTest : public FoundationTest, public CharacterLifeCycle {
protected:
  // Splash must be off before start, and the waits give each scene change time to finish before
  // the next request, since a later request replaces a waiting one.
  GameSceneTest() {
    services.settings.showSplash = false;
    navigation.start();
    wait(500ms);
    navigation.onLoading(RoomID::kitchen);
    wait(300ms);
    navigation.onLoadGame();
    wait(600ms);
  }

  void init() override { told += "init "; }
  void pause() override { told += "pause "; }
  void insertChars() override { told += "park "; }
  void destroy() override { told += "end"; }

  std::unique_ptr<NavScene> makeScene(SceneID scene, Group& view) {
    const Shell shell{services, language, gameData, navigation, gate};
    if (scene != SceneID::game) return std::make_unique<NavScene>(shell, view);
    return std::make_unique<GameScene>(shell, view, *this, [this](RoomID, const auto& params) {
      return std::make_unique<TellingRoom>(params, told);
    });
  }
  void goBack(Millis thenWait) {
    postBackKey();
    wait(thenWait);
  }

  // Declared before navigation and so destroyed after it, because a room writes here even from its
  // destructor.
  std::string told;
  Language language{services};
  ParentLock gate{services, language};
  GameData gameData{platform.files, {.charIDs = {7}, .sportIDs = {"running"}}};
  Navigation navigation{services,
                        gameData,
                        {.makeScene = std::bind_front(&GameSceneTest::makeScene, this),
                         .destroyModules = {life, [this] { destroy(); }}}};
};

TEST_F(GameSceneTest, TheRoomGetsTheBackRequestFirstAndTheCharacterIsParkedBeforeItGoes) {
  navigation.setKitchenBackIcon(KitchenBackIcon::Kind::exitZoomKitchen);
  goBack(1s);
  EXPECT_EQ(told, "init ");
  EXPECT_EQ(journaled(Journal::Type::sound).back(), "zSounds/scene_button.mp3");

  goBack(1s);
  EXPECT_EQ(navigation.currentScene(), SceneID::sceneSelect);
  // The character is parked between the room's destroy and its deletion, so it is out of the room
  // before the room's objects go.
  EXPECT_EQ(told, "init exit pause destroy park delete ");
}

TEST_F(GameSceneTest, QuittingLetsTheRoomSaveFirst) {
  runtime.exit();
  EXPECT_EQ(told, "init exit pause destroy delete end");
}

TEST_F(GameSceneTest, QuittingOnTheWayOutDestroysTheRoomBeforeTheCharacter) {
  goBack(300ms);
  // Makes sure the quit falls inside the scene change. The expected string equals that of quitting
  // at rest, so no step is repeated or lost.
  ASSERT_TRUE(platform.scenes.changing());
  runtime.exit();
  EXPECT_EQ(told, "init exit pause destroy delete end");
}

TEST_F(GameSceneTest, ALaterRequestReplacesOneThatStillWaits) {
  // No time passes between the three requests, so only the last may take effect, leaving one live
  // scene and no blocker.
  navigation.loadMoreAppsScene();
  navigation.onGoToSettings();
  navigation.backToHome(100ms);
  wait(1s);
  EXPECT_EQ(platform.scenes.currentName(), "navHome");
  EXPECT_EQ(platform.scenes.live().size(), 1);
  EXPECT_FALSE(root.find("touchBlocker"));
}

}  // namespace
}  // namespace jumblix

#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/scenes/scenes.hpp"
#include "shell/review_clock.hpp"
#include "shell/room.hpp"
#include "shell/scene_id.hpp"

namespace jumblix {

class BackIcon;
class GameData;
class HomeMusic;
class NavScene;
enum class AppEvent;
enum class BackSource;
struct KeyEvent;

struct NavigationParams {
  std::function<std::unique_ptr<NavScene>(SceneID, Group& view)> makeScene;
  /// At exit, after the scenes and before the sounds: for the modules that outlive the scenes.
  Callback<> destroyModules;
};

/// The only place that changes scenes. It also keeps what lies above them all, the back icon and
/// the home music, and takes the game down when it ends.
class Navigation final : public KitchenBackIcon {
public:
  Navigation(const Services& services, GameData& gameData, NavigationParams params);
  ~Navigation();

  /// Shows the first scene.
  void start();

  // The roads between the scenes. No touch gets through until the new scene has entered. A request
  // replaces one that is still waiting out its delay, unless both are for the same scene.
  void splashVideoEnded();
  void onGoToParents();
  void onGoToSettings();
  void goToSceneSelect();
  void loadMoreAppsScene();
  void backToHome(Millis delay = 0ms);
  void onLoading(RoomID nextScene, Millis delay = 0ms);
  /// Only from the loading scene.
  void onLoadGame(Millis delay = 0ms);

  /// The scene that was last asked for; the one on the screen, or coming onto it; the one before.
  std::optional<SceneID> getCurrLevelInd() const { return requested_; }
  std::optional<SceneID> currentScene() const { return current_; }
  std::optional<SceneID> prevScene() const { return previous_; }

  // NavScene reports these.
  void onWillEnterScene();
  void onEnterScene();
  void onExitScene() { hideNavigationBar(); }

  void enableBackButton(bool enabled);
  void setKitchenBackIcon(Kind kind) override;
  bool isKitchenBackIconForZoomOut() const override;

  void askForReview(ReviewRequest request) { reviewClock_.askForReview(request); }

  /// Android 4.4 and later can hide their system bars, which makes the screen grow.
  bool willHideNavigationBar() const;
  void hideNavigationBar();
  double getResizeExtra() const { return resizeExtra_.value_or(0); }

  /// A scene that is destroyed while this holds goes because the game ends.
  bool exitApp() const { return exitApp_; }
  void doExitApp();

private:
  void changeScene(SceneID scene, SceneTransition transition, Millis delay = 0ms);
  void goTo(SceneID scene, SceneTransition transition);
  void onBackAction(BackSource source);
  void onDeviceKey(const KeyEvent& event);
  void onAppEvent(AppEvent event);
  void onScreenResize();
  void cleanUpForExit();

  const Services& services_;
  GameData& gameData_;
  NavigationParams params_;
  ReviewClock reviewClock_;

  std::optional<SceneID> requested_;
  std::optional<SceneID> current_;
  std::optional<SceneID> previous_;
  Owned<Node> touchBlocker_;
  std::unique_ptr<BackIcon> backIcon_;  // These two are made when the splash ends.
  std::unique_ptr<HomeMusic> homeMusic_;
  std::optional<double> resizeExtra_;
  bool exitApp_ = false;
  Lifetime life_;
};

}  // namespace jumblix

/*
 * Lays out the home screen and leads from its buttons to the other screens. The buttons' taps pass
 * through onTap(), which drops them unless the scene has been entered and nothing is chosen yet.
 * Play leaves after a short tween, settings leave at once, and the parents page comes after the
 * gate has answered. The icon of the other apps follows the scene's life: it is loaded shortly
 * after entering and put away on leaving, or already when play is tapped.
 */
#include "shell/menus/home_scene.hpp"

#include "foundation/folders.hpp"
#include "foundation/settings.hpp"
#include "foundation/touch/buttons.hpp"
#include "foundation/touch/feedback.hpp"
#include "foundation/tweens/loops.hpp"
#include "platform/display/image.hpp"
#include "platform/time/timers.hpp"
#include "shell/menus/for_parents_label.hpp"
#include "shell/menus/more_apps_icon.hpp"
#include "shell/menus/parent_lock.hpp"
#include "shell/menus/sliding_menu.hpp"
#include "shell/navigation.hpp"
#include "shell/screen_parts.hpp"

namespace jumblix {
namespace {

Image& addPicture(Group& parent, const std::string& file, Size size, Point centre) {
  auto& picture = parent.add<Image>(navImgDir + "navHome/" + file, size);
  picture.setPosition(centre);
  return picture;
}

}  // namespace

HomeScene::HomeScene(const Shell& shell, Group& view, HomeParams params)
    : NavScene(shell, view),
      params_(std::move(params)),
      sounds_(services_, soundsCommonDir,
              {{"play", "whistle_scale.mp3"},
               {"for_parents", "for_parents.mp3"},
               {"settings", "settings.mp3"}}) {}

void HomeScene::create() {
  view().myName = "screenGroup Home";
  Group& main = view().addGroup();
  addPicture(main, "props_left.png", {1667, 1154}, {194.5, 959});
  addPicture(main, "props_right.png", {1765, 1306}, {1902.5, 883});
  addPicture(main, "logo.png", {1129, 442}, {halfW, 305});
  addParentsButton(main);
  addPlayButton(main);
  addSettingsButton(main);
  // Once every sport is open there is nothing left to unlock, so the touch areas are not made at
  // all. They go into the view after the main group, and so lie above its pictures.
  if (!params_.isAllSportsUnlocked) addHiddenAreas();

  if (navigation_.prevScene() == SceneID::sceneSelect) settleFrom(main, -400);
}

void HomeScene::onEnter() {
  // The icon comes 350 ms after entering. The timer is kept, so that leaving sooner can cancel it
  // and no icon appears on a screen that is going away.
  moreAppsTimer_ = services_.timers.after(350ms, life_, [this] {
    params_.moreApps.loadMoreAppsIcon({view(), whileAccepting()});
  });
}

void HomeScene::onExit() {
  putMoreAppsAway();
}

bool HomeScene::backFunction(BackSource /*source*/) {
  // True means that the back button has been dealt with. It is swallowed while the scene is coming
  // or going, it closes an open gate as not passed, and otherwise false leaves it to the caller.
  if (!acceptsTouches()) return true;
  if (!shell_.parentLock.isOpen()) return false;
  shell_.parentLock.onExitTouched();
  return true;
}

// Hands out the question and not its present answer, so those who keep it see the change as soon
// as a choice is made.
Callback<bool()> HomeScene::whileAccepting() {
  return {life_, [this] { return acceptsTouches(); }};
}

void HomeScene::onTap(Node& button, void (HomeScene::*action)()) {
  // The tap is answered with true even when it is ignored.
  button.tap.set(life_, [this, action](const TapEvent&) {
    if (acceptsTouches()) (this->*action)();
    return true;
  });
}

void HomeScene::addParentsButton(Group& main) {
  Node& button = addForParentsLabel(shell_, main);
  addTouchFeedback(button,
                   {.sc = 1.15, .beganCondition = whileAccepting(), .disableTouchesBelow = true});
  onTap(button, &HomeScene::askForParent);
}

void HomeScene::addPlayButton(Group& main) {
  playButton_ = addPicture(main, "play_button.png", {427, 427}, {halfW, halfH});
  // The pulse works on the scale and the swing on the rotation, so the two loops run side by side.
  // The touch feedback also works on the scale and displaces the pulse, which is why its release
  // has to start the pulse again.
  pulsePlayButton();
  rotateLoop(*playButton_, {.value1 = -3, .value2 = 3, .dur = 1300ms});
  addTouchFeedback(*playButton_, {.sc = 0.9,
                                  .beganCondition = whileAccepting(),
                                  .addCustomRelease = {life_, [this] { pulsePlayButton(); }},
                                  .disableTouchesBelow = true});
  onTap(*playButton_, &HomeScene::play);
}

void HomeScene::addSettingsButton(Group& main) {
  const double fromRightEdge = hasLeftInset(services_) ? 140 : 120;
  Node& button =
      addPicture(main, "settings.png", {240, 240},
                 {services_.screen.rightEdge - fromRightEdge, services_.screen.topEdge + 120});
  addTouchFeedback(
      button, {.durEnd = 800ms, .beganCondition = whileAccepting(), .disableTouchesBelow = true});
  onTap(button, &HomeScene::openSettings);
}

void HomeScene::addHiddenAreas() {
  for (const HiddenAreaPlace& area : hiddenAreas) {
    const auto onTouch = [this, id = area.id](const TouchEvent& event) {
      // The order of the tests matters: the sequence hears only of touches that begin while the
      // scene accepts them. If a finger's move or lift got through, it would count as a wrong food
      // and reset the progress.
      const bool completes =
          event.phase == TouchPhase::began && acceptsTouches() && sequence_.touch(id, event.time);
      if (completes) params_.forceUnlockAllSports();
      return !completes;
    };
    createButton(view(), {.shape = area.size,
                          .x = area.centre.x,
                          .y = area.centre.y,
                          .alpha = 0,
                          .isHitTestable = true,
                          .touch = {life_, onTouch}});
  }
}

void HomeScene::pulsePlayButton() {
  scaleLoop(*playButton_, {.value1 = 1, .value2 = 1.15, .dur = 1000ms});
}

void HomeScene::play() {
  // Set before anything else, so that taps during the 150 ms of the tween cannot choose a second
  // destination.
  chosen_ = true;
  sounds_.playSound("play");
  navigation_.enableBackButton(false);
  // The icon goes at the tap and not only in onExit(), so it does not stay beside the shrinking
  // button. The later call from onExit() then finds nothing to hide.
  putMoreAppsAway();
  // Another finger's release would restart the pulse, and so call off the tween that leads on.
  playButton_->touch.clear();
  scaleObj(*playButton_, {.sc = 0.8,
                          .dur = 150ms,
                          .ease = Ease::outQuad,
                          .func = {life_, [this] { navigation_.goToSceneSelect(); }}});
}

void HomeScene::openSettings() {
  chosen_ = true;
  navigation_.onGoToSettings();
  sounds_.playSound("settings");
}

void HomeScene::askForParent() {
  sounds_.playSound("for_parents");
  // When the settings ask for no gate, this counts as a gate that was passed, and takes the same
  // way onwards.
  if (!services_.settings.parentsGate) return onGateClosed(true);
  shell_.parentLock.show(view(), {life_, [this](bool passed) { onGateClosed(passed); }});
  // Dims the icon while the gate is open. The gate answers only after its fade, so onGateClosed()
  // restores the icon after this line and not before it.
  params_.moreApps.alphaMoreAppsIcon(0.4);
}

void HomeScene::onGateClosed(bool passed) {
  // Asked again because time has gone by since the tap: the scene may have been left, or another
  // choice made, while the gate was open.
  if (passed && acceptsTouches()) {
    chosen_ = true;
    navigation_.onGoToParents();
  }
  params_.moreApps.alphaMoreAppsIcon(1);
}

void HomeScene::putMoreAppsAway() {
  // Hiding alone would not be enough, since a timer still running would load the icon afterwards.
  moreAppsTimer_.cancel();
  params_.moreApps.hideMoreAppsIcon();
}

}  // namespace jumblix
